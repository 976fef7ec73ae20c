#!/usr/bin/python3
"""Keys typed while the page still loads are kept for the run, in order, as the terminal edition
keeps type-ahead: the program (the wasm) is held back by the server until the keys are typed, and
once it comes the run has taken them, past the title and the name prompt. So are keys typed
before the page's script itself has come."""

import browser
from browser import Browser, Site, TestFailure, check_screen, expect

# Resolves with the page's state once the keyboard is attached or the page is past loading; event-driven, as the harness' other waits.
KEYBOARD_READY = """
const done = arguments[arguments.length - 1];
const ready = () => window.vidorazo && (window.vidorazo.keyboard || window.vidorazo.state !== 'loading');
const answer = () => done([window.vidorazo.state, document.activeElement === document.getElementById('keys')]);
if (ready()) { answer(); return; }
const listener = () => {
  if (!ready()) return;
  window.removeEventListener('vidorazostate', listener);
  answer();
};
window.addEventListener('vidorazostate', listener);
"""


def keyboard_ready(page):
    from selenium.common.exceptions import TimeoutException

    try:
        return page.driver.execute_async_script(KEYBOARD_READY)
    except TimeoutException:
        raise TestFailure("no keyboard while the page loads (state %s)" % page.state()) from None


# Resolves once the console's keyboard has the focus, which the page gives it before its script
# runs; polled at each frame, as no event tells of it.
INPUT_FOCUSED = """
const done = arguments[arguments.length - 1];
const look = () => document.activeElement?.id === 'keys' ? done(true) : requestAnimationFrame(look);
look();
"""


def typed_before_the_script(site_dir, screens, work):
    """Keys typed before the page's script runs (held back by the server) wait in the keyboard's
    input, and reach the run once it starts."""
    # A module script not yet run holds back even DOMContentLoaded, which get() would wait for.
    with Site(site_dir, held=["page.mjs"]) as site, Browser(work, load_strategy="none") as page:
        page.driver.get(site.url)
        page.driver.execute_async_script(INPUT_FOCUSED)
        page.press("x")
        page.press("JUAN PEREZ\n")
        expect(page.state() == "none", "the page's script ran while held back (state %s)" % page.state())
        site.release()
        expect(page.settle(0) == "waiting", "the run did not start: %s" % page.message())
        check_screen(page, screens[2], "date prompt after the keys typed before the page's script ran")
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


def test(site_dir, run_screens, work):
    screens = browser.expected_screens(run_screens, work)
    typed_before_the_script(site_dir, screens, work)
    # The held wasm would hold back the load event that get() waits for by default.
    with Site(site_dir, held=["vidorazo.wasm"]) as site, Browser(work, load_strategy="eager") as page:
        page.driver.get(site.url)
        state, focused = keyboard_ready(page)
        expect(state == "loading" and focused, "the keyboard is not ready while the page loads (state %s, focused %s)"
               % (state, focused))
        page.press("x")
        page.press("JUAN PEREZ\n")
        expect(page.state() == "loading", "the page did not wait for its program (state %s)" % page.state())
        site.release()
        expect(page.settle(0) == "waiting", "the run did not start: %s" % page.message())
        check_screen(page, screens[2], "date prompt after the keys typed while loading")
        page.send("25/12/1960\n")
        check_screen(page, screens[3], "first result page")
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
