#!/usr/bin/python3
"""The end of a run and starting again. Keys arriving as the closing notice appears, and Space
or Enter pressed at it, held or not, leave the notice standing; "Guardar la lectura" saves the
very bytes `vidorazo --texto` writes for the name and date typed, and printing prints that text
in place of the console; "Empezar de nuevo" at the name prompt or at a result page gives a fresh
title screen, and the run after it is a whole correct run with its own reading."""
import os
import subprocess

import browser
from browser import Browser, Keys, Site, check_screen, expect

# Records every click a button gets, so that a key that presses none is seen at once.
CLICKS_SCRIPT = """
window.buttonClicks = [];
document.addEventListener('click', (e) => {
  if (e.target instanceof HTMLButtonElement) window.buttonClicks.push(e.target.id);
}, true);
"""
KEYS = {"Enter": (13, "\r"), " ": (32, " ")}


def native_reading(name, date):
    program = os.environ.get("VIDORAZO_PROGRAM")
    expect(program and os.access(program, os.X_OK), "no program to compare with (VIDORAZO_PROGRAM=%r)" % program)
    return subprocess.run([program, "--texto", name, date], check=True, capture_output=True).stdout


def key_event(page, key, repeat):
    """A key pressed on the focused element through the browser's own input; `repeat` marks it
    as a held key's repeat, which comes as key downs only."""
    code, text = KEYS[key]
    common = {"key": key, "code": "Enter" if key == "Enter" else "Space", "windowsVirtualKeyCode": code}
    page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(common, type="keyDown", text=text, autoRepeat=repeat))
    if not repeat:
        page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(common, type="keyUp"))


def clicks(page):
    return page.js("return window.buttonClicks.splice(0)")


def focused(page):
    return page.js("return document.activeElement.id")


def play(page, screens, name, date, answer):
    """From the title screen to the closing notice, every screen checked; the last page's key
    comes with a stream of Space and Enter behind it, as from someone pressing on."""
    question = browser.question_screen(screens)
    page.send("x")
    page.send(name + "\n")
    page.send(date + "\n")
    for index in range(3, len(screens) - 2):
        check_screen(page, screens[index], "%s, screen %d" % (name, index + 1))
        page.send(answer if index == question else " ")
    check_screen(page, screens[-2], "%s, last page" % name)
    state = page.send(" " + "\n \n" * 10)
    expect(state == "ended", "%s: the run did not end at the closing notice (state %s)" % (name, state))


def check_notice_stays(page, screens, label):
    """Space and Enter, fresh and held, wherever the focus is at the notice, press nothing."""
    waits = page.waits()
    check_screen(page, screens[-1], label)
    expect(focused(page) == "controls", "%s: the focus is on %r, not the buttons' group" % (label, focused(page)))
    for key in KEYS:
        key_event(page, key, repeat=False)
        key_event(page, key, repeat=True)
    for target in ("save", "again"):
        page.press(Keys.TAB)
        expect(focused(page) == target, "%s: Tab goes to %r, not %r" % (label, focused(page), target))
        for key in KEYS:
            key_event(page, key, repeat=True)
    expect(clicks(page) == [], "%s: keys pressed a button" % label)
    expect(page.state() == "ended" and page.waits() == waits, "%s: the notice went (state %s)" % (label, page.state()))
    check_screen(page, screens[-1], label + ", after the keys")


def saved_file(page, label, expected):
    """Presses "Guardar la lectura" with a fresh Enter and waits for the one file saved to hold
    `expected` (a browser may first make the file empty, then write it); returns its name."""
    for name in os.listdir(page.downloads):
        os.remove(os.path.join(page.downloads, name))
    expect(focused(page) == "save", "%s: the focus is on %r, not the save button" % (label, focused(page)))
    clicks(page)  # the buttons clicked on the way here
    page.press(Keys.ENTER)
    expect(clicks(page) == ["save"], "%s: Enter did not press the save button" % label)

    def saved():
        files = {}
        for name in os.listdir(page.downloads):
            if name.endswith(".crdownload"):
                continue  # Chromium's file while it saves, renamed once it is whole
            with open(os.path.join(page.downloads, name), "rb") as f:
                files[name] = f.read()
        return files

    files = browser.wait_until(lambda: (lambda files: files if list(files.values()) == [expected] else None)(saved()))
    expect(files, "%s: the saved files are not what --texto writes: %r" % (label, saved()))
    page.after_download()
    return next(iter(files))


def check_print(page, text, label):
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    shown = page.js("""return ['screen', 'controls', 'reading'].map(
        (id) => document.getElementById(id).checkVisibility());""")
    printed = page.js("return document.getElementById('reading').textContent")
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
    expect(shown == [False, False, True], "%s: printing shows %s of the console, buttons and reading" % (label, shown))
    expect(printed == text, "%s: the printed text is not the reading" % label)


def restart(page, screens, label):
    button = page.driver.find_element("id", "restart")
    expect(button.is_displayed(), "%s: no \"Empezar de nuevo\" during the run" % label)
    before = page.waits()
    button.click()
    expect(page.settle(before) == "waiting", "%s: no new run (%s)" % (label, page.message()))
    check_screen(page, screens[0], "%s: title screen" % label)
    expect(focused(page) != "restart", "%s: the focus stayed on the button" % label)


def check_saved(page, name, date, label):
    text = native_reading(name, date)
    file = saved_file(page, label, text)
    expect(file == "lectura-%s.txt" % name.lower().replace(" ", "-"), "%s: saved as %s" % (label, file))
    check_print(page, text.decode("utf-8"), label)


def test(site_dir, run_screens, work):
    juan = browser.expected_screens(run_screens, work)
    ana = browser.expected_screens(run_screens, work, "ANA", "01/01/2000", "N")
    with Site(site_dir) as site, Browser(work) as page:
        page.on_new_document(CLICKS_SCRIPT)
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        play(page, juan, "JUAN PEREZ", "25/12/1960", "S")
        check_notice_stays(page, juan, "JUAN PEREZ's notice")
        page.press(Keys.SHIFT, Keys.TAB)
        check_saved(page, "JUAN PEREZ", "25/12/1960", "first run")

        before = page.waits()
        page.driver.find_element("id", "again").click()
        expect(page.settle(before) == "waiting", "\"Otra persona\" started no run")
        page.send("x")
        page.send("MARIA")
        restart(page, juan, "at the name prompt")
        page.send("x")
        page.send("JOSE\n")
        page.send("02/02/1970\n")
        restart(page, juan, "at the first result page")
        play(page, ana, "ANA", "01/01/2000", "N")
        page.press(Keys.TAB)
        check_saved(page, "ANA", "01/01/2000", "run after the restarts")
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
