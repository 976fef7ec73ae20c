#!/usr/bin/python3
"""Keys in the page as in the terminal edition, typed through the browser's own key events:
a function key at the title (its scan code dropped when the entry starts); Esc and Backspace
while the name is typed, with Ñ and é in it, and Esc with the letter after it typed at once (two
keys, never Alt with the letter); an arrow key passing two pages (0, then its scan code); Ctrl-C
as an ordinary key; N at the question. Shift+Tab leaves the console, with a sign that says so,
and Tab comes back. Every screen is compared with the model of the same run. The browser keeps
its own keys: reloading, leaving, printing, finding, saving and its other shortcuts neither
reach the run nor lose their own action."""

import browser
from browser import Browser, Site, check_screen, expect

browser.find_tools()  # before selenium is imported: without it the test is a skip
from selenium.webdriver.common.keys import Keys  # noqa: E402

NAME = "MUÑOZ JOSé"

# Records each key down that reaches the page and what the page passes to the run; whether a key's
# default action was kept is read once its handlers have all run.
RECORD_KEYS = """
window.keysSeen = [];
window.dataSeen = [];
window.addEventListener('keydown', (e) => window.keysSeen.push(e), true);
window.addEventListener('vidorazokeys', (e) => window.dataSeen.push(e.detail));
"""
KEYS_SEEN = """
const seen = [window.keysSeen.map((e) => [e.key, e.defaultPrevented]), window.dataSeen.slice()];
window.keysSeen.length = 0;
window.dataSeen.length = 0;
return seen;
"""


def down(key, modifiers=0):
    return {"key": key, "modifiers": modifiers}


# Keys without a character at the name prompt, which ignores them: each reaches the run by its
# name and modifiers (shift 1, alt 2, ctrl 4).
SEQUENCES = [
    ([Keys.ARROW_UP], down("ArrowUp")), ([Keys.ARROW_LEFT], down("ArrowLeft")), ([Keys.HOME], down("Home")),
    ([Keys.END], down("End")), ([Keys.INSERT], down("Insert")), ([Keys.DELETE], down("Delete")),
    ([Keys.PAGE_DOWN], down("PageDown")), ([Keys.F4], down("F4")), ([Keys.F12], down("F12")),
    ([Keys.CONTROL, Keys.ARROW_RIGHT], down("ArrowRight", 4)), ([Keys.SHIFT, Keys.F2], down("F2", 1)),
    ([Keys.ALT, "x"], down("x", 2)),
]
BROWSER_KEYS = [
    ("F5", [Keys.F5]),
    ("Ctrl+R", [Keys.CONTROL, "r"]),
    ("Ctrl+W", [Keys.CONTROL, "w"]),
    ("Alt+Left", [Keys.ALT, Keys.ARROW_LEFT]),
    ("Ctrl+PageUp", [Keys.CONTROL, Keys.PAGE_UP]),
    ("Ctrl+PageDown", [Keys.CONTROL, Keys.PAGE_DOWN]),
    ("Ctrl+Tab", [Keys.CONTROL, Keys.TAB]),
    ("Ctrl+F4", [Keys.CONTROL, Keys.F4]),
    ("Shift+Delete", [Keys.SHIFT, Keys.DELETE]),
    ("Alt+Enter", [Keys.ALT, Keys.ENTER]),
] + [("Ctrl+" + letter.upper(), [Keys.CONTROL, letter]) for letter in "pfsdhjouge"]


def check_browser_keys(page, screen):
    page.js(KEYS_SEEN)
    waits = page.waits()
    for label, keys in BROWSER_KEYS:
        page.press(*keys)
        seen = page.js(KEYS_SEEN)
        taken = [key for key, prevented in seen[0] if prevented]
        expect(seen[0] and not taken and not seen[1],
               "%s was taken by the page (keys %s, to the run %r)" % (label, seen[0], seen[1]))
    expect(page.waits() == waits and page.state() == "waiting", "the run moved on a browser key")
    check_screen(page, screen, "after the browser's keys")


def check_shift_tab(page, screen):
    """Shift+Tab takes the focus out of the console and the page says so; Tab brings it back."""
    page.js(KEYS_SEEN)
    page.press(Keys.SHIFT, Keys.TAB)
    seen = page.js(KEYS_SEEN)
    away = page.driver.find_element("id", "away")
    expect(page.js("return document.activeElement.id") != "keys", "Shift+Tab left the focus on the console")
    expect(away.is_displayed() and "no llegan a la consola" in away.text, "no sign that the keys no longer reach the console")
    expect(seen[1] == [], "Shift+Tab reached the run as %r" % seen[1])
    page.press(Keys.TAB)
    expect(page.js("return document.activeElement.id") == "keys", "Tab did not bring the focus back to the console")
    expect(not away.is_displayed(), "the sign stays with the focus back on the console")
    expect(page.js(KEYS_SEEN)[1] == [] and page.state() == "waiting", "the run moved on Shift+Tab or Tab")
    check_screen(page, screen, "after Shift+Tab and Tab")


def test(site_dir, run_screens, work):
    screens = browser.expected_screens(run_screens, work, NAME, "25/12/1960", "N")
    question = browser.question_screen(screens)
    with Site(site_dir) as site, Browser(work) as page:
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        page.js(RECORD_KEYS)
        page.send(Keys.F1)
        check_screen(page, screens[1], "name prompt after F1 at the title")
        seen = page.js(KEYS_SEEN)
        expect(seen == [[["F1", True]], [down("F1")]], "F1 reached the run as %r, the browser's own action %s"
               % (seen[1], "kept" if seen[0] and not seen[0][0][1] else "prevented"))
        page.js(KEYS_SEEN)
        for keys, sequence in SEQUENCES:
            page.chord(*keys)
            sent = page.js(KEYS_SEEN)[1]
            expect(sent == [sequence], "%s reached the run as %r, not %r" % (keys, sent, sequence))
        check_screen(page, screens[1], "name prompt after keys it ignores")
        page.send("XY")
        page.send(Keys.ESCAPE, "MUÑOZ JOSX")  # Esc and M at once: the line erased, then M
        page.send(Keys.BACKSPACE)
        page.send("é\n")
        check_screen(page, screens[2], "date prompt after Esc, Backspace, Ñ and é")
        page.send("25/12/1960\n")
        check_screen(page, screens[3], "first result page")
        page.send(Keys.ARROW_DOWN)
        check_screen(page, screens[5], "two pages on, after an arrow key")
        state = page.chord(Keys.CONTROL, "c")
        index = 6
        check_screen(page, screens[index], "the page after Ctrl-C")
        check_browser_keys(page, screens[index])
        check_shift_tab(page, screens[index])
        while state == "waiting" and index < len(screens) - 1:
            check_screen(page, screens[index], "screen %d" % (index + 1))
            state = page.send("N" if index == question else " ")
            index += 1
        expect(state == "ended" and index == len(screens) - 1,
               "the run ended at screen %d of %d (state %s)" % (index + 1, len(screens), state))
        check_screen(page, screens[-1], "closing screen")
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
