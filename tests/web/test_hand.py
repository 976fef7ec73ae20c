#!/usr/bin/python3
"""The page in a visitor's hand. On a phone a tap on the console passes any page that any key
passes, and no on-screen keyboard is asked for there; at the question its two answers are
buttons, "Sí" opening the missing numbers' pages and "No" not. At the name and date prompts,
with the keyboard taking its share of the height, the prompt and what is typed stay readable.
Sideways with the browser's bar shown, the screen's words are offered in readable type; where
the lines under the console are scrolled to, they stay there when the wait's kind changes. On a
desktop, letters that count for nothing in the name are pointed out while they are typed, and
the run is the same."""
import browser
from browser import Browser, Site, check_screen, expect

# Visible text under 12 px and the box of an element, in the visual viewport, once two frames
# have passed.
LOOK = """
const [id, done] = arguments;
requestAnimationFrame(() => requestAnimationFrame(() => {
  const element = document.getElementById(id);
  if (!element) {
    done({shown: false, missing: id});
    return;
  }
  const r = element.getBoundingClientRect();
  const v = window.visualViewport;
  done({shown: element.checkVisibility(), text: element.innerText, size: parseFloat(getComputedStyle(element).fontSize),
        inside: r.top >= -0.5 && r.left >= -0.5 && r.bottom <= v.height + 0.5 && r.right <= v.width + 0.5,
        box: [r.left, r.top, r.right, r.bottom], inputmode: document.getElementById('keys').getAttribute('inputmode')});
}));
"""
# The phones of the issue, and the height the on-screen keyboard leaves each (about half).
KEYBOARD_UP = ((360, 640, 300), (375, 667, 320), (390, 844, 400))
BAR_SHOWN = ((780, 300), (915, 356), (667, 325), (844, 340))
# Main's scroll and what it is laid out as.
SCROLLED = """const m = document.querySelector('main');
return {top: m.scrollTop, left: m.scrollLeft, layout: document.body.dataset.layout, wait: document.body.dataset.wait};"""


def look(page, element_id):
    return page.driver.execute_async_script(LOOK, element_id)


def touch(page, element_id, down=0.5):
    """A finger's tap across the element's middle, `down` its height from the top; its events
    handled when this returns."""
    x0, y0, x1, y1 = look(page, element_id)["box"]
    for kind in ("touchStart", "touchEnd"):
        points = [{"x": (x0 + x1) / 2, "y": y0 + (y1 - y0) * down}] if kind == "touchStart" else []
        page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


def tap(page, element_id):
    """A tap, and the run's state once it has taken it in."""
    before = page.waits()
    touch(page, element_id)
    return page.settle(before)


def resize(page, width, height):
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 0, "mobile": True})


def check_taps(site, work, screens, answer):
    """A whole run by taps but for the name and date; the answer given by its button."""
    question = browser.question_screen(screens)
    label = "tapping, answer %s" % answer
    with Browser(work, 412, 823, mobile=True) as page:
        expect(page.open(site.url) == "waiting", "%s: the page did not start: %s" % (label, page.message()))
        expect(look(page, "keys")["inputmode"] == "none", "%s: the title screen asks for the phone's keyboard" % label)
        tap(page, "console")
        check_screen(page, screens[1], "%s: the name prompt after a tap" % label)
        expect(look(page, "keys")["inputmode"] is None, "%s: the name prompt offers no keyboard" % label)
        page.send("JUAN PEREZ\n")
        page.send("25/12/1960\n")
        for index in range(3, len(screens) - 1):
            check_screen(page, screens[index], "%s: screen %d" % (label, index + 1))
            answers = look(page, "answers")
            expect(answers["shown"] == (index == question), "%s: screen %d: the answers shown: %s"
                   % (label, index + 1, answers["shown"]))
            if index == question:
                expect(answers["inside"], "%s: the answers are out of view" % label)
                # A tap beside the buttons answers nothing: the answer is the visitor's choice.
                waits = page.waits()
                touch(page, "console", 0.15)
                expect(page.state() == "waiting" and page.waits() == waits, "%s: a tap on the console answered the"
                       " question" % label)
                button = "yes" if answer == "S" else "no"
                page.js("document.querySelector('#answers [data-key=%s]').id = '%s'" % (answer, button))
                state = tap(page, button)
            else:
                state = tap(page, "console")
        expect(state == "ended", "%s: the taps did not end the run (%s)" % (label, state))
        check_screen(page, screens[-1], "%s: closing notice" % label)
        expect(page.errors() == [], "%s: the console has errors: %s" % (label, page.errors()))


def check_readable(m, words, label):
    expect(m["shown"] and m["inside"] and m["size"] >= 12 and words in m["text"],
           "%s: %r is not in readable type in view (%s)" % (label, words, m))


def check_keyboard_up(site, work, prompts):
    for width, height, left in KEYBOARD_UP:
        label = "%dx%d with the keyboard up" % (width, height)
        with Browser(work, width, height, mobile=True) as page:
            expect(page.open(site.url) == "waiting", "%s: the page did not start: %s" % (label, page.message()))
            page.send("x")
            resize(page, width, left)
            page.send("JUAN PE")
            check_readable(look(page, "entry"), prompts["nombre"] + "JUAN PE", label)
            page.send("REZ\n")
            page.send("25/12")
            check_readable(look(page, "entry"), prompts["fecha"] + "25/12", label)


def check_bar_shown(site, work, title):
    for width, height in BAR_SHOWN:
        label = "%dx%d sideways" % (width, height)
        with Browser(work, width, height, mobile=True) as page:
            expect(page.open(site.url) == "waiting", "%s: the page did not start: %s" % (label, page.message()))
            check_screen(page, title, label)
            console = page.js("return parseFloat(getComputedStyle(document.getElementById('console')).height) / 25 / 1.164")
            if console >= 12:
                continue
            page.arranged()  # a layout the wait's kind asked for is made before the scroll
            page.js("document.getElementById('words').scrollIntoView()")
            check_readable(look(page, "words"), "La distribución de este programa es gratuita.", label)


def check_scroll_kept(site, work):
    """Sideways, the console takes the height and the lines under it are scrolled to; the name
    prompt after the title (the wait's kind from a page to a line) has the page work its layout
    out again, which stays the same, and so does where the visitor scrolled."""
    label = "844x390 sideways, scrolled down"
    with Browser(work, 844, 390, mobile=True) as page:
        expect(page.open(site.url) == "waiting", "%s: the page did not start: %s" % (label, page.message()))
        page.arranged()
        page.js("const m = document.querySelector('main'); m.scrollTop = m.scrollHeight;")
        before = page.js(SCROLLED)
        expect(before["layout"] == "sideways" and before["top"] > 0, "%s: no sideways page to scroll: %s" % (label, before))
        page.send("x")
        page.arranged()
        after = page.js(SCROLLED)
        expect(after["wait"] == "name" and after["layout"] == "sideways",
               "%s: the name prompt is not the same sideways layout: %s" % (label, after))
        expect((after["top"], after["left"]) == (before["top"], before["left"]),
               "%s: the scroll moved from %s to %s when the wait's kind changed" % (label, before, after))


def check_uncounted(site, work, screens):
    with Browser(work, 1280, 800) as page:
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        page.send("x")
        for typed, shown in (("JUAN", False), (" perez", True), ("\b" * 5 + "ÉREZ", True), ("\b" * 4 + "EREZ", False)):
            page.send(typed)
            m = look(page, "uncounted")
            expect(m["shown"] == shown and (not shown or "mayúsculas de la A a la Z" in m["text"]),
                   "after %r, the sign that only capitals count is %s" % (typed, m))
        page.send("\b" * 5 + "perez\n")
        expect(not look(page, "uncounted")["shown"], "the sign that only capitals count stays at the date")
        page.send("25/12/1960\n")
        check_screen(page, screens[3], "the first page for JUAN perez")


def test(site_dir, run_screens, work):
    with Site(site_dir) as site:
        for answer in ("S", "N"):
            check_taps(site, work, browser.expected_screens(run_screens, work, answer=answer), answer)
        check_keyboard_up(site, work, browser.program_texts(run_screens)["prompts"])
        check_bar_shown(site, work, browser.expected_screens(run_screens, work)[0])
        check_scroll_kept(site, work)
        check_uncounted(site, work, browser.expected_screens(run_screens, work, name="JUAN perez"))


if __name__ == "__main__":
    browser.run(test)
