#!/usr/bin/python3
"""The page as assistive technology gets it, read from the browser's accessibility tree: the
Spanish title, the line under the screen, the keyboard's name, every row of the screen as the
model has it, and the words of each new screen in a live region; at the end, the "Otra persona"
button."""

import browser
from browser import Browser, Site, expect

# Resolves once the terminal's accessibility rows read as `rows` (they follow the screen a
# little later than it is drawn); event-driven, through the rows' own changes.
ROWS_READ = """
const [rows, done] = arguments;
const tree = document.querySelector('.xterm-accessibility-tree');
const same = () => {
  const items = Array.from(tree.querySelectorAll('[role=listitem]'), (e) => e.textContent.replace(/\\u00a0/g, ' ').trimEnd());
  return items.length === rows.length && items.every((text, i) => text === rows[i]);
};
if (same()) { done(true); return; }
const observer = new MutationObserver(() => { if (same()) { observer.disconnect(); done(true); } });
observer.observe(tree, {subtree: true, childList: true, characterData: true});
"""


def tree(page):
    """(role, name, live) of every node the accessibility tree does not ignore."""
    nodes = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    found = []
    for node in nodes:
        if node.get("ignored"):
            continue
        live = next((p["value"]["value"] for p in node.get("properties", []) if p["name"] == "live"), None)
        found.append((node.get("role", {}).get("value"), node.get("name", {}).get("value", ""), live))
    return found


def texts(nodes):
    return [name.replace("\u00a0", " ").rstrip() for role, name, _ in nodes if role == "StaticText"]


def check_rows(page, rows, label):
    page.driver.execute_async_script(ROWS_READ, rows)
    found = texts(tree(page))
    missing = [row for row in rows if row.strip() and row not in found]
    expect(not missing, "%s: rows the accessibility tree does not have: %s" % (label, missing))


def spoken(nodes):
    return [name for role, name, live in nodes if live == "polite" and role != "StaticText"]


def test(site_dir, run_screens, work):
    screens = browser.expected_screens(run_screens, work)
    with Site(site_dir) as site, Browser(work) as page:
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        nodes = tree(page)
        roots = [name for role, name, _ in nodes if role == "RootWebArea"]
        expect(roots == ["Vidorazo: calculadora numerológica"], "the page's title is %s" % roots)
        expect(page.js("return document.documentElement.lang") == "es", "the page is not in Spanish")
        expect(any(t.startswith("Vidorazo, calculadora numerológica en una consola de texto") for t in texts(nodes)),
               "no line under the screen says what the page is")
        expect(("textbox", "Teclado de la consola", None) in nodes, "the keyboard has no Spanish name")
        check_rows(page, screens[0], "title screen")
        said = page.js("return document.getElementById('spoken').textContent")
        expect("Este programa calcula la numerología completa" in said and "═" not in said and "█" not in said,
               "the live region says %r for the title screen" % said)
        expect(spoken(tree(page)), "no polite live region in the tree")

        page.send("x")
        check_rows(page, screens[1], "name prompt")
        page.send("JUAN PEREZ\n")
        page.send("25/12/1960\n")
        check_rows(page, screens[3], "first result page")
        said = page.js("return document.getElementById('spoken').textContent")
        expect("ANALISIS DEL TEMPERAMENTO" in said and "NUMERO = 8" in said,
               "the live region says %r for the first page" % said)

        question = next(i for i, s in enumerate(screens) if any("¿" in row for row in s))
        state = "waiting"
        for index in range(3, len(screens) - 1):
            state = page.send("S" if index == question else " ")
        expect(state == "ended", "the run did not end (state %s)" % state)
        check_rows(page, screens[-1], "closing screen")
        expect(("button", "Otra persona", None) in tree(page), "no \"Otra persona\" button in the tree")


if __name__ == "__main__":
    browser.run(test)
