#!/usr/bin/python3
"""The couple's square from the closing notice: after a whole run, "Cuadrado de la pareja"
starts the couple's run with the person's name already typed as the first, editable; every
screen is the model's, the page's rows in the accessibility tree and its words below the
console as on any screen; at its closing notice "Guardar la lectura" saves the very bytes
`vidorazo --pareja` writes for the two names, and the button is offered again. In every engine;
the accessibility tree is read in Chromium."""
import os
import subprocess
import tempfile

import browser
from browser import Browser, Keys, Site, check_screen, expect
from test_accessibility import listed_rows
from test_ending import CLICKS_SCRIPT, focused, play, saved_file

ENGINES = browser.ENGINES

FIRST, SECOND = "JUAN PEREZ", "TOMAS DOMINGO"


def couple_screens(run_screens, work):
    """run_screens' model of the couple's run: title, each name's prompt, the page, the closing."""
    folder = tempfile.mkdtemp(dir=work)
    subprocess.run([run_screens, folder, "--pareja", FIRST, SECOND], check=True)
    screens = []
    for file in sorted(os.listdir(folder)):
        with open(os.path.join(folder, file), encoding="utf-8") as f:
            screens.append(f.read().split("\n")[:browser.ROWS])
    return screens


def native_couple():
    program = os.environ.get("VIDORAZO_PROGRAM")
    expect(program and os.access(program, os.X_OK), "no program to compare with (VIDORAZO_PROGRAM=%r)" % program)
    return subprocess.run([program, "--pareja", FIRST, SECOND], check=True, capture_output=True).stdout


def start_couple(page, label):
    expect(page.shown("couple") and page.text("couple") == "Cuadrado de la pareja",
           "%s: no \"Cuadrado de la pareja\" at the closing notice" % label)
    before = page.waits()
    page.click("couple")
    expect(page.settle(before) == "waiting", "%s: the button started no run (%s)" % (label, page.message()))


def test(site_dir, run_screens, work, engine):
    juan = browser.expected_screens(run_screens, work)
    screens = couple_screens(run_screens, work)
    with Site(site_dir) as site, Browser(work, engine=engine) as page:
        # The save button is pressed as test_ending presses it, its clicks recorded.
        page.on_new_document(CLICKS_SCRIPT)
        expect(page.open(site.url) == "waiting", "the page did not start: %s" % page.message())
        play(page, juan, FIRST, "25/12/1960", "S")

        start_couple(page, "after JUAN PEREZ's run")
        check_screen(page, screens[0], "couple's title screen")
        page.send("x")
        # The first name is there already, the cursor after it; it can still be edited.
        typed = screens[1][:14] + [screens[2][14]] + screens[1][15:]
        check_screen(page, typed, "first name already typed")
        page.send("Z")
        page.send("\b")
        check_screen(page, typed, "first name after a letter and Backspace")
        page.send("\n")
        check_screen(page, screens[2], "second name's prompt")
        page.send(SECOND + "\n")
        check_screen(page, screens[3], "couple's page")
        if engine == "chromium":
            expect(listed_rows(page) == screens[3], "the accessibility tree's rows are not the couple's page")
        words = page.js("return document.getElementById('words').textContent")
        expect("CUADRADO DE LA PAREJA" in words and "Juntos completan el cuadrado." in words,
               "the words below the console are not the page's: %r" % words)
        state = page.send(" ")
        expect(state == "ended", "the couple's run did not end at the closing notice (state %s)" % state)
        check_screen(page, screens[4], "couple's closing notice")

        page.press(Keys.TAB)
        expect(focused(page) == "save", "the focus is on %r, not the save button" % focused(page))
        name = saved_file(page, "couple's reading", native_couple())
        expect(name.startswith("lectura-pareja-juan-perez"), "the couple's reading saved as %s" % name)
        expect(page.shown("couple"), "no couple's button after a couple's run")
        expect(page.errors() == [], "the console has errors: %s" % page.errors())


if __name__ == "__main__":
    browser.run(test)
