#!/usr/bin/python3
"""The page under a visitor's own settings in Firefox. With pages' fonts refused ("Allow pages to
choose their own fonts" off), the console's canvas still sets every glyph in its own cell, on the
title and on a page of text, none blank and none spilling into a blank cell. With both of
WebAssembly's compilers off, where WebAssembly is there but can compile nothing, the page says
this browser cannot run the program: not that the connection failed, and nothing of the
program's own build advice."""
import browser
from browser import Browser, Site, check_screen, expect
from test_display import canvas_image, check_cells, check_letters
from test_failures import check_message

ENGINES = ("firefox",)
NO_PAGE_FONTS = {"browser.display.use_document_fonts": 0}
NO_WASM_COMPILERS = {"javascript.options.wasm_baselinejit": False, "javascript.options.wasm_optimizingjit": False}


def check_drawn(page, label):
    image, rows = canvas_image(page), page.js("return window.vidorazo.rows()")
    check_cells(image, rows, page.js("return window.vidorazo.cursor()"), label)
    check_letters(image, rows, label)


def test(site_dir, run_screens, work, engine):
    screens = browser.expected_screens(run_screens, work)
    with Site(site_dir) as site:
        with Browser(work, engine=engine, prefs=NO_PAGE_FONTS) as page:
            expect(page.open(site.url) == "waiting", "page fonts off: the page did not start: %s" % page.message())
            check_drawn(page, "page fonts off, title screen")
            page.send("x")
            page.send("JUAN PEREZ\n")
            page.send("25/12/1960\n")
            check_screen(page, screens[3], "page fonts off, temperament page")
            check_drawn(page, "page fonts off, temperament page")

        with Browser(work, engine=engine, prefs=NO_WASM_COMPILERS) as page:
            page.go(site.url)
            check_message(page, "Este navegador no puede ejecutar el programa", "", "WebAssembly's compilers off")
            message = page.message()
            for wrong in ("Compruebe la conexión", "ASSERTIONS"):
                expect(wrong not in message, "WebAssembly's compilers off: the page says %r" % message)


if __name__ == "__main__":
    browser.run(test)
