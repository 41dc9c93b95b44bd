# SPDX-License-Identifier: GPL-3.0-or-later
"""brevolt-calc as a script runs it: --json parses, every number in it reads back as the real it
was written from, --value and --json print the same text in every locale as in the C locale, and
refused input leaves standard output empty.

Usage: json_check.py BREVOLT_CALC
"""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import unittest

import timeouts

program = None


def run(*args, locale="C.UTF-8", locales=None):
    """A run under a locale, from the system's or, given, from the directory `locales`."""
    env = {"LC_ALL": locale, "PATH": "/usr/bin:/bin"}
    if locales:
        env["LOCPATH"] = locales
    return subprocess.run([program, *args], capture_output=True, text=True,
                          timeout=timeouts.seconds(30), env=env)


def parsed(*args, locale="C.UTF-8", locales=None):
    """The JSON of a run, with the text of every number kept beside its value."""
    result = run(*args, "--json", locale=locale, locales=locales)
    numbers = []

    def number(text):
        numbers.append(text)
        return float(text)

    return result, json.loads(result.stdout, parse_float=number, parse_int=number), numbers


class JsonTest(unittest.TestCase):
    COMMANDS = [
        ["video"],
        ["video", "--length", "93.5", "--discs", "1.5", "--interleave", "ntsc:3"],
        ["video", "--extra", "600"],
        ["audio", "--interleave", "ms:400"],
        ["hdspace", "--audio", "224", "--video-size", "550"],
        ["split", "--segments", "3", "--avi-size", "1950", "--system", "ntsc-film"],
        ["convert", "--size", "700"],
        ["convert", "--size", "1234567.5", "--unit", "KB"],
        ["convert", "--frames", "150013"],
        ["fit", "--target", "dvd5", "--length", "93.5", "--container", "mkv", "--audio", "192",
         "--audio", "96", "--size", "1280x720", "--fps", "23.976"],
        ["fit", "--target", "12345678", "--time", "0:2:30", "--container", "webm", "--audio", "64"],
    ]

    def test_every_number_reads_back_as_the_same_real(self):
        for command in self.COMMANDS:
            with self.subTest(command=command):
                result, data, numbers = parsed(*command)
                self.assertIn(result.returncode, (0, 1), result.stderr)
                self.assertEqual(data["command"], command[0])
                self.assertTrue(numbers)
                for text in numbers:
                    # The shortest text of a real is what it was written as.
                    self.assertEqual(repr(float(text)).removesuffix(".0"), text.removesuffix(".0"))
                for sheet in data["sheets"]:
                    self.assertTrue(sheet["shownAs"] or sheet["reason"])

    def test_the_numbers_are_the_computation_itself(self):
        _, video, _ = parsed("video", "--length", "120", "--discs", "2", "--capacity", "700",
                             "--audio", "192")
        expected = 2 * (700 * 1024) * 8 / (120 * 60) - 192
        self.assertEqual(video["results"]["videoBitrate"], expected)
        self.assertEqual(video["shown"]["videoBitrate"], str(round(expected)))
        self.assertEqual(video["inputs"]["length"], 120)
        lines = video["sheets"][0]["lines"]
        self.assertEqual(lines[-1]["number"], expected)
        self.assertEqual(lines[0]["number"], 2 * 700 * 1024)

        _, audio, _ = parsed("audio")
        self.assertEqual(audio["results"]["audioBitrate"], (650 * 1024 - 550 * 1024) * 8 / 6000)

    def test_the_value_is_what_the_window_shows_and_the_json_agrees(self):
        value = run("video", "--length", "120", "--discs", "2", "--capacity", "700",
                    "--audio", "192", "--value")
        self.assertEqual((value.returncode, value.stdout, value.stderr), (0, "1401\n", ""))
        empty = run("video", "--extra", "600", "--value")
        self.assertEqual((empty.returncode, empty.stdout), (1, ""))
        self.assertIn("more than the 650 MB of the discs", empty.stderr)

    def test_the_working_takes_the_regional_separators_and_the_json_does_not(self):
        sheet = run("video", locale="de_DE.UTF-8")
        self.assertIn("665.600 KB\n", sheet.stdout)
        self.assertIn("887,47 kbps\n", sheet.stdout)
        _, data, _ = parsed("convert", "--size", "700", locale="de_DE.UTF-8")
        self.assertEqual(data["results"]["GB"], 700 / 1024)
        self.assertEqual(data["shown"]["GB"], "0.68359375")

    def test_the_encoder_examples_give_the_bitrate_in_bits_per_second(self):
        expected = 2 * (700 * 1024) * 8 / (120 * 60) - 192
        sources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        for document in ("README.md", "docs/brevolt-calc.1"):
            with self.subTest(document):
                with open(os.path.join(sources, document), encoding="utf-8") as text:
                    # The manual's roff: its dashes escaped, its long line continued.
                    page = text.read().replace("\\-", "-").replace("\\e\n", "")
                example = re.search(r'-b:v "\$\(brevolt-calc ([^)]*)\)"', page)
                self.assertIsNotNone(example, "no -b:v example")
                result = run(*shlex.split(example.group(1)))
                self.assertEqual((result.returncode, result.stdout),
                                 (0, f"{int(expected * 1024)}\n"))

    def test_refused_input_prints_one_line_on_standard_error_only(self):
        cases = [
            (["video", "--length", "0"], "--length"),
            (["audio", "--target", "x"], "--target"),
            (["split", "--frames", "-3"], "--frames"),
            (["convert", "--unit", "TB"], "--unit"),
            (["video", "--json", "--bogus"], "--bogus"),
            (["fit", "--target", "3XB", "--length", "1", "--container", "mkv"], "--target"),
        ]
        for args, option in cases:
            with self.subTest(args=args):
                result = run(*args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertTrue(result.stderr.startswith("brevolt-calc " + args[0] + ": "))
                self.assertIn(option, result.stderr)


class RegionalSeparatorsTest(unittest.TestCase):
    """Each locale, built from the C library's sources, with the separators the command writes in
    it: the grouping is never the decimal separator, and the C locale groups as the windows do."""
    LOCALES = [
        ("comma and no grouping", "pt_PT", ",", ""),
        ("comma and point", "de_DE", ",", "."),
        ("point and comma", "en_US", ".", ","),
        ("comma and narrow no-break space", "fr_FR", ",", "\u202f"),
        ("the C locale in UTF-8", "C", ".", ","),
    ]

    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        for _, name, _, _ in cls.LOCALES:
            if name != "C":
                subprocess.run(["localedef", "-i", name, "-f", "UTF-8",
                                f"{cls.directory.name}/{name}.UTF-8"], check=True, timeout=timeouts.seconds(60))

    @classmethod
    def tearDownClass(cls):
        cls.directory.cleanup()

    def regional(self, name):
        return {"locale": name + ".UTF-8", "locales": self.directory.name}

    def test_the_value_and_the_json_are_those_of_the_c_locale(self):
        for words, name, _, _ in self.LOCALES:
            for command in JsonTest.COMMANDS:
                for output in ("--value", "--json"):
                    with self.subTest(words, command=command, output=output):
                        regional = run(*command, output, **self.regional(name))
                        reference = run(*command, output, locale="C")
                        self.assertEqual((regional.returncode, regional.stdout),
                                         (reference.returncode, reference.stdout))

    def test_the_working_takes_the_locale_separators(self):
        for words, name, decimal, grouping in self.LOCALES:
            with self.subTest(words):
                working = run("video", **self.regional(name)).stdout
                self.assertIn(f" 665{grouping}600 KB\n", working)
                self.assertIn(f" 887{decimal}47 kbps\n", working)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    unittest.main(argv=sys.argv[:1], verbosity=2)
