#!/usr/bin/python3
"""Text that a phone's on-screen keyboard or an input method inserts into the page: a word with
no key event at all (a suggestion picked), a character after a key down with keyCode 229 (as
Android keyboards send), alone and in the one task a real keyboard's key makes of them, and a
committed composition, and a paste, mixed with keys typed on a keyboard. Each character reaches the run once:
the name typed so is on the next screen as the model has it."""

import browser
from browser import Browser, Site, check_screen, expect

NAME = "JUAN PÉREZ"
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
    """`text` pasted, as a clipboard gives it to the page."""
    page.js("""const data = new DataTransfer();
               data.setData('text/plain', arguments[0]);
               document.activeElement.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));""",
            text)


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
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        page.send("x")
        check_screen(page, screens[1], "name prompt")
        taken(page, insert, "JUAN")
        taken(page, unidentified_key, " ")
        page.send("P")
        taken(page, composed, "É")
        taken(page, android_key, "R")
        taken(page, pasted, "EZ")
        page.send("\n")
        check_screen(page, screens[2], "date prompt after %s typed by inserted text" % NAME)
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
