#!/usr/bin/python3
"""The page as assistive technology gets it, read from the browser's accessibility tree: the
Spanish title, the line under the screen, the keyboard's name, the screen as a list of its 25
rows as the model has them, already there when the run waits for a key (no later), on every
screen of a whole run, and the words of each new screen in a live region; at the end, the "Otra
persona" button."""

import browser
from browser import Browser, Site, expect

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


def listed_rows(page):
    """The texts of the items of the list named "Pantalla", as the accessibility tree has them."""
    nodes = {n["nodeId"]: n for n in page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}

    def text(node):
        if node.get("role", {}).get("value") == "StaticText":
            return node.get("name", {}).get("value", "")
        return "".join(text(nodes[c]) for c in node.get("childIds", []) if c in nodes)

    lists = [n for n in nodes.values() if n.get("role", {}).get("value") == "list"
             and n.get("name", {}).get("value") == "Pantalla"]
    expect(len(lists) == 1, "%d lists named Pantalla in the accessibility tree" % len(lists))
    items = [nodes[c] for c in lists[0].get("childIds", []) if c in nodes]
    return [text(item).replace("\u00a0", " ").rstrip() for item in items
            if item.get("role", {}).get("value") == "listitem"]


def check_rows(page, rows, label):
    """Read at once: the rows must be in the tree in the frame that shows them."""
    found = listed_rows(page)
    expect(found == rows, "%s: the accessibility tree's rows are\n  %s\nnot\n  %s"
           % (label, "\n  ".join(map(repr, found)), "\n  ".join(map(repr, rows))))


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
        lines = said.split("\n")
        expect("La distribución de este programa es gratuita." in lines and "═" not in said and "█" not in said
               and not any(line.startswith("x") for line in lines),
               "the live region says %r for the title screen, not its boxes one by one" % said)
        expect(spoken(tree(page)), "no polite live region in the tree")

        page.send("x")
        check_rows(page, screens[1], "name prompt")
        page.send("JUAN PEREZ\n")
        page.send("25/12/1960\n")
        check_rows(page, screens[3], "first result page")
        said = page.js("return document.getElementById('spoken').textContent")
        expect("ANALISIS DEL TEMPERAMENTO" in said and "NUMERO = 8" in said,
               "the live region says %r for the first page" % said)

        question = browser.question_screen(screens)
        state = "waiting"
        for index in range(3, len(screens) - 1):
            check_rows(page, screens[index], "screen %d" % (index + 1))
            if "CUADRADO DE MAGICO SATURNO" in screens[index][2]:
                said = page.js("return document.getElementById('spoken').textContent").split("\n")
                expect(["1, vacía, 3", "vacía, 5, vacía", "7, 8, 9"] == said[1:4],
                       "the live region says %r for the Saturn square, not its grid row by row" % said)
            state = page.send("S" if index == question else " ")
        expect(state == "ended", "the run did not end (state %s)" % state)
        check_rows(page, screens[-1], "closing screen")
        expect(("button", "Otra persona", None) in tree(page), "no \"Otra persona\" button in the tree")


if __name__ == "__main__":
    browser.run(test)
