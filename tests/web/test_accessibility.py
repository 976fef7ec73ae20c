#!/usr/bin/python3
"""The page as assistive technology gets it, read from the browser's accessibility tree: the
Spanish title, the line under the screen, the keyboard's name; the console's text is the words
the run tells of each screen (the title's two columns apart, its diamond left out, the Saturn
square a table with its empty cells), with no frame or block glyph read by default; the 25 rows
as the model has them are on offer, and once asked for are there when the run waits for a key
(no later), on every screen of a whole run; the words of each new screen are said in full in a
live region, even where they repeat the page before; at the end, the "Otra persona" button."""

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


def console_words(page):
    """The blocks of the region of the console's words in the accessibility tree: (role, text)
    for a heading or a paragraph, ("table", rows of cells' texts) for a table."""
    nodes = {n["nodeId"]: n for n in page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}
    role = lambda node: node.get("role", {}).get("value")  # noqa: E731

    def text(node):
        if role(node) == "StaticText":
            return node.get("name", {}).get("value", "")
        return "".join(text(nodes[c]) for c in node.get("childIds", []) if c in nodes)

    def below(node, wanted):
        for child in (nodes[c] for c in node.get("childIds", []) if c in nodes):
            if role(child) == wanted and not child.get("ignored"):
                yield child
            elif child.get("ignored") or role(child) in ("generic", "rowgroup", "none"):
                yield from below(child, wanted)

    regions = [n for n in nodes.values() if role(n) == "region" and not n.get("ignored")
               and n.get("name", {}).get("value") == "Lo que dice la consola"]
    expect(len(regions) == 1, "%d regions of the console's words in the accessibility tree" % len(regions))
    blocks = []
    for child in (nodes[c] for c in regions[0].get("childIds", []) if c in nodes):
        if role(child) == "table":
            blocks.append(("table", [[text(cell) for cell in below(row, "cell")] for row in below(child, "row")]))
        elif not child.get("ignored"):
            blocks.append((role(child), text(child)))
    return blocks


def glyphs_read(page):
    """The texts in the accessibility tree that hold a frame or block glyph."""
    return [name for _, name, _ in tree(page) if any("\u2500" <= c <= "\u259f" for c in name)]


TITLE_WORDS = [
    ("paragraph", "Z I V I R U D O"),
    ("heading", "V I D O R A Z O"),
    ("paragraph", "Este programa calcula la numerología completa de una persona partiendo de su nombre y fecha de"
                  " nacimiento."),
    ("paragraph", "Para un buen funcionamiento del programa, hay que utilizar solo mayúsculas, y no utilizar eñes."),
    ("paragraph", "La distribución de este programa es gratuita."),
    ("paragraph", "Versión 1.0"),
    ("paragraph", "Autor: Equipo Vidorazo, 2026."),
]


def test(site_dir, run_screens, work):
    screens = browser.expected_screens(run_screens, work)
    headings = browser.program_texts(run_screens)["headings"]
    with Site(site_dir) as site, Browser(work) as page:
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        nodes = tree(page)
        roots = [name for role, name, _ in nodes if role == "RootWebArea"]
        expect(roots == ["Vidorazo: calculadora numerológica"], "the page's title is %s" % roots)
        expect(page.js("return document.documentElement.lang") == "es", "the page is not in Spanish")
        expect(any(t.startswith("Vidorazo, calculadora numerológica en una consola de texto") for t in texts(nodes)),
               "no line under the screen says what the page is")
        expect(("textbox", "Teclado de la consola", None) in nodes, "the keyboard has no Spanish name")
        words = console_words(page)
        expect(words == TITLE_WORDS, "the console's words for the title screen are\n  %s" % "\n  ".join(map(repr, words)))
        expect(glyphs_read(page) == [], "read by default: %s" % glyphs_read(page)[:3])
        said = page.js("return document.getElementById('spoken').textContent")
        expect(said.split("\n") == [text for _, text in TITLE_WORDS],
               "the live region says %r for the title screen, not its words block by block" % said)
        expect(spoken(tree(page)), "no polite live region in the tree")
        page.js("document.getElementById('cells').open = true")
        check_rows(page, screens[0], "title screen")

        page.send("x")
        check_rows(page, screens[1], "name prompt")
        page.send("JUAN PEREZ\n")
        page.send("25/12/1960\n")
        check_rows(page, screens[3], "first result page")
        said = page.js("return document.getElementById('spoken').textContent")
        expect(headings["temperamento"] in said and "NUMERO = 8" in said,
               "the live region says %r for the first page" % said)
        first_text = said.split("\n")[2]
        # The destiny page's number, and so its text, are the temperament's: it says them again.
        page.send(" ")
        said = page.js("return document.getElementById('spoken').textContent").split("\n")
        expect(said == [headings["destino"], "NUMERO = 8", first_text],
               "the live region says %r for the destiny page" % said)

        question = browser.question_screen(screens)
        state = "waiting"
        saturn_seen = False
        for index in range(4, len(screens) - 1):
            check_rows(page, screens[index], "screen %d" % (index + 1))
            if headings["saturno"] in screens[index][2]:
                saturn_seen = True
                said = page.js("return document.getElementById('spoken').textContent").split("\n")
                expect(["1, vacía, 3", "vacía, 5, vacía", "7, 8, 9"] == said[1:4],
                       "the live region says %r for the Saturn square, not its grid row by row" % said)
                words = console_words(page)
                expect(words[:2] == [("heading", headings["saturno"]),
                                     ("table", [["1", "", "3"], ["", "5", ""], ["7", "8", "9"]])]
                       and len(words) == 3 and words[2][0] == "paragraph"
                       and words[2][1].startswith("El Cuadrado de Saturno indica los números que poseemos y los que no"
                                                  " poseemos. Un matrimonio perfecto"),
                       "the console's words for the Saturn square are %s" % words)
            state = page.send("S" if index == question else " ")
        expect(saturn_seen, "no screen of the run had the heading %r" % headings["saturno"])
        expect(state == "ended", "the run did not end (state %s)" % state)
        check_rows(page, screens[-1], "closing screen")
        expect(("button", "Otra persona", None) in tree(page), "no \"Otra persona\" button in the tree")


if __name__ == "__main__":
    browser.run(test)
