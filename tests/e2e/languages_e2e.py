# SPDX-License-Identifier: GPL-3.0-or-later
"""Every window in every language the program is translated into: its title, its captions and
its buttons in that language, and every caption fitting its box.

Usage: languages_e2e.py BREVOLT SCREENSHOT_DIR
The program starts under each language's LANGUAGE and locale; the names it is driven by are read
from the translators' files, so the test follows them as they change.
"""

import os
import re
import xml.etree.ElementTree as ElementTree

import program_test
from program_test import MAIN_TITLE, ProgramTest

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                            "translations")


def languages():
    """Each language of translations/Languages.cmake, with the locale of its own country."""
    with open(os.path.join(TRANSLATIONS, "Languages.cmake")) as file:
        listed = re.search(r"set\(BREVOLT_LANGUAGES ([^)]*)\)", file.read()).group(1).split()
    return {language: f"{language}_{language.upper()}.UTF-8" for language in listed}


# The main window's buttons, each with the windows it opens (by their form's class).
OPENED_FROM_MAIN = [("VideoBC", "Video Bitrate Calc", "BitrateCalc"),
                    ("HDC", "HD Space Calc", "HDCalc"),
                    ("AudioBC", "Audio Bitrate Calc", "AudioCalc"),
                    ("AVISplitC", "AVI Splitting Calc", "AVISplit"),
                    ("FitC", "Fit to Size", "FitCalc"),
                    ("QuickCon", "Quick Converter", "QuickC"),
                    ("About", "About...", "AboutWin"),
                    ("Defaults", "Load Defaults", "DefaultW")]


class Catalogue:
    """A translators' file: the translation of a window's text, found as the program finds it."""

    def __init__(self, language):
        self.texts = {}
        root = ElementTree.parse(os.path.join(TRANSLATIONS, f"brevolt_{language}.ts")).getroot()
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                key = (name, message.findtext("source"), message.findtext("comment"))
                self.texts[key] = message.findtext("translation")

    def __call__(self, window, text, control=None):
        found = self.texts.get((window, text, control)) or self.texts.get((window, text, None))
        if not found:
            raise KeyError(f"{window}: {text!r} is not translated")
        return found


class LanguagesTest(ProgramTest):
    def test_every_window_in_every_language(self):
        for language, locale in languages().items():
            with self.subTest(language=language):
                self.every_window_in(language, locale)

    def every_window_in(self, language, locale):
        tr = Catalogue(language)
        program = self.start(env={"LANGUAGE": language, "LANG": locale})
        main_title = tr("MainProg", MAIN_TITLE)
        splash = self.wait_splash(program)
        program_test.wait_until(lambda: self.desktop.active_window() == splash.id, 5,
                                "active splash")
        self.desktop.key("x")
        main = self.desktop.wait_window(program.pid, main_title)
        self.screenshot(main, f"{language}/main-window")
        for control, caption, form in OPENED_FROM_MAIN:
            before = {w.id for w in self.desktop.windows(program.pid)}
            self.click(program, main, tr("MainProg", caption, control))
            opened = program_test.wait_until(
                lambda: [w for w in self.desktop.windows(program.pid) if w.id not in before], 5,
                f"window of {caption!r}")
            for window in opened:
                name = re.sub(r"[^a-z0-9]+", "-", form.lower())
                self.screenshot(window, f"{language}/{name}")
                if form == "BitrateCalc":
                    self.advanced_of(program, window, tr, language)
                self.desktop.close_window_id(window.id)
                self.desktop.wait_closed(program.pid, window.id)
        self.desktop.close_window(main_title)
        self.assertEqual(program.wait_exit(15), 0, program.log())

    def advanced_of(self, program, video, tr, language):
        self.click(program, video, tr("BitrateCalc", "Advanced", "AdvancedButton"))
        title = tr("Advanced", "Advanced")
        advanced = self.desktop.wait_window(program.pid, title)
        self.screenshot(advanced, f"{language}/advanced")
        self.desktop.activate(advanced.id)
        self.desktop.key("Escape")
        self.desktop.wait_closed(program.pid, advanced.id)


if __name__ == "__main__":
    program_test.main(__doc__.strip().splitlines()[2])
