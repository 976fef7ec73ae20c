#!/usr/bin/python3
"""Text that a phone's on-screen keyboard or an input method inserts into the page: a word with
no key event at all (a suggestion picked), a character after a key down with keyCode 229 (as
Android keyboards send), alone and in the one task a real keyboard's key makes of them, and a
committed composition, and a paste with Shift+Insert (a line end in it dropped), mixed with keys
typed on a keyboard. Each character reaches the run once: the name typed so is on the next
screen as the model has it. The page cancels no paste: the browser's own lands in the input, and
is read from there."""

import browser
from browser import Browser, Keys, Site, check_screen, expect

NAME = "JUAN PÉREZ"
# Each paste event the window sees once the page's handlers have had it: whether it was cancelled.
WATCH_PASTES = """
window.pastesCancelled = [];
addEventListener('paste', (e) => window.pastesCancelled.push(e.defaultPrevented));
"""
# An Android keyboard's key as it comes, in one task: a key down the page cannot read (keyCode
# 229), its text in the textarea, then the input event.
ANDROID_KEY = """
const textarea = document.activeElement;
const down = new KeyboardEvent('keydown', {key: 'Unidentified', bubbles: true, cancelable: true});
Object.defineProperty(down, 'keyCode', {get: () => 229});
textarea.dispatchEvent(down);
textarea.value += arguments[0];
textarea.dispatchEvent(new InputEvent('input', {inputType: 'insertText', data: arguments[0], bubbles: true}));
"""


def insert(page, text):
    """Inserts `text` as a keyboard's suggestion does, with no key event."""
    page.driver.execute_cdp_cmd("Input.insertText", {"text": text})


def unidentified_key(page, text):
    """A key down the page cannot read (keyCode 229), then the text it inserts."""
    page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
        "type": "rawKeyDown", "windowsVirtualKeyCode": 229, "nativeVirtualKeyCode": 229, "key": "Unidentified"})
    insert(page, text)
    page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
        "type": "keyUp", "windowsVirtualKeyCode": 229, "nativeVirtualKeyCode": 229, "key": "Unidentified"})


def android_key(page, text):
    page.js(ANDROID_KEY, text)


def pasted(page, text):
    """`text` put on the clipboard and pasted with Shift+Insert, the browser's own paste."""
    written = page.js_async("navigator.clipboard.writeText(arguments[0]).then(() => arguments[1](true), (e) => arguments[1](String(e)))",
                            text)
    expect(written is True, "the clipboard could not be written: %s" % written)
    page.press(Keys.SHIFT, Keys.INSERT)


def composed(page, text):
    """`text` composed by an input method, then committed."""
    page.driver.execute_cdp_cmd("Input.imeSetComposition", {"text": text, "selectionStart": len(text), "selectionEnd": len(text)})
    insert(page, text)


def taken(page, action, *args):
    """Does `action` and waits for the run to take what it typed."""
    before = page.waits()
    action(page, *args)
    return page.settle(before)


def test(site_dir, run_screens, work):
    screens = browser.expected_screens(run_screens, work, NAME)
    with Site(site_dir) as site, Browser(work) as page:
        page.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": site.url.rstrip("/")})
        page.on_new_document(WATCH_PASTES)
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        page.send("x")
        check_screen(page, screens[1], "name prompt")
        taken(page, insert, "JUAN")
        taken(page, unidentified_key, " ")
        page.send("P")
        taken(page, composed, "É")
        taken(page, android_key, "R")
        taken(page, pasted, "E\nZ")
        expect(page.js("return window.pastesCancelled") == [False], "the paste was not the browser's own: %s"
               % page.js("return window.pastesCancelled"))
        page.send("\n")
        check_screen(page, screens[2], "date prompt after %s typed by inserted text" % NAME)
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
