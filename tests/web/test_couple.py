#!/usr/bin/python3
"""The couple's square from the closing notice: after a whole run, "Cuadrado de la pareja"
starts the couple's run with the person's name already typed as the first, editable; every
screen is the model's, the page's rows in the accessibility tree and its words below the
console as on any screen; at its closing notice "Guardar la lectura" saves the very bytes
`vidorazo --pareja` writes for the two names, and the button is offered again. In every engine;
the accessibility tree is read in Chromium. On a phone (Chromium's), both names' prompts bring
the keyboard and are repeated in readable type, a tap there types nothing, a tap passes the
couple's page, and "Empezar de nuevo" leads out of the couple's run to one person's title
screen."""
import os
import subprocess
import tempfile

import browser
from browser import Browser, Keys, Site, check_screen, expect
from test_accessibility import listed_rows
from test_ending import CLICKS_SCRIPT, focused, play, saved_file
from test_hand import look, tap, touch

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


def check_prompt(page, screen, shown, label):
    """At a name's prompt on a phone: the model's screen, the keyboard asked for, the prompt and
    what is typed in readable type; a tap on the console there types nothing."""
    check_screen(page, screen, label)
    expect(look(page, "keys")["inputmode"] is None, "%s: the phone's keyboard is not asked for" % label)
    entry = look(page, "entry")
    expect(entry["shown"] and entry["size"] >= 16 and entry["text"].startswith(shown),
           "%s: the prompt is not repeated in readable type: %s" % (label, entry))
    waits = page.waits()
    touch(page, "console")
    expect(page.state() == "waiting" and page.waits() == waits, "%s: a tap on the console gave the run a key" % label)
    check_screen(page, screen, "%s, after a tap" % label)


def check_phone(site, work, juan, screens, prompts):
    with Browser(work, 412, 823, mobile=True) as page:
        expect(page.open(site.url) == "waiting", "phone: the page did not start: %s" % page.message())
        play(page, juan, FIRST, "25/12/1960", "S")
        expect(page.state() == "ended", "phone: JUAN PEREZ's run did not end")
        tap(page, "couple")
        check_screen(page, screens[0], "phone: couple's title screen")
        expect(look(page, "keys")["inputmode"] == "none", "phone: the couple's title asks for the keyboard")
        tap(page, "console")
        typed = screens[1][:14] + [screens[2][14]] + screens[1][15:]
        check_prompt(page, typed, prompts["primera"] + FIRST, "phone: the first name's prompt")
        page.send("\n")
        check_prompt(page, screens[2], prompts["segunda"].rstrip(), "phone: the second name's prompt")
        page.send("tomas")
        expect(look(page, "uncounted")["shown"], "phone: no sign that the lower-case letters count for nothing")
        page.send("\b" * 5 + SECOND + "\n")
        check_screen(page, screens[3], "phone: the couple's page")
        expect(look(page, "keys")["inputmode"] == "none", "phone: the couple's page asks for the keyboard")
        expect(tap(page, "console") == "ended", "phone: a tap did not pass the couple's page")
        check_screen(page, screens[4], "phone: the couple's closing notice")

        # The way out: in a couple's run, "Empezar de nuevo" leads to one person's title screen.
        tap(page, "couple")
        tap(page, "console")
        check_screen(page, typed, "phone: the first name's prompt again")
        expect(tap(page, "restart") == "waiting", "phone: \"Empezar de nuevo\" started no run")
        check_screen(page, juan[0], "phone: the title screen after \"Empezar de nuevo\"")
        tap(page, "console")
        check_screen(page, juan[1], "phone: one person's name prompt after \"Empezar de nuevo\"")
        expect(page.errors() == [], "phone: the console has errors: %s" % page.errors())


def test(site_dir, run_screens, work, engine):
    juan = browser.expected_screens(run_screens, work)
    screens = couple_screens(run_screens, work)
    texts = browser.program_texts(run_screens)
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
            page.js("document.getElementById('cells').open = true")
            expect(listed_rows(page) == screens[3], "the accessibility tree's rows are not the couple's page")
        words = page.js("return document.getElementById('words').textContent")
        expect(texts["headings"]["pareja"] in words and "Juntos completan el cuadrado." in words,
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
        if engine == "chromium":
            check_phone(site, work, juan, screens, texts["prompts"])


if __name__ == "__main__":
    browser.run(test)
