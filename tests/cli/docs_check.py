# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual page and the bash completion against brevolt-calc's own help, the one list of its
commands and options: the page describes each command's options, no more and no fewer, and every
word the completion offers after an option is one the option's help names.

Usage: docs_check.py BREVOLT_CALC MAN_PAGE COMPLETION
"""

import re
import subprocess
import sys
import unittest

import timeouts

program = man_page = completion = None


def run(*args):
    return subprocess.run([program, *args], capture_output=True, text=True, check=True,
                          env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"},
                          timeout=timeouts.seconds(30)).stdout


def commands():
    return re.findall(r"^  ([a-z]+) ", run("--help").split("Commands:", 1)[1], re.M)


def help_lines(command):
    """Each option of the command's help with its line."""
    return dict(re.findall(r"^  (--[a-z-]+)[^\n]*?  +(.*)$", run(command, "--help"), re.M))


def terms(text):
    """The options a part of the manual page describes: each one its terms (the line after .TP)
    name."""
    named = set()
    for term in re.findall(r"^\.TP\n(.*)$", text, re.M):
        named |= {name.replace("\\-", "-") for name in re.findall(r"\\-\\-[a-z\\-]+", term)}
    return named


def man_sections():
    with open(man_page) as page:
        return dict(re.findall(r"^\.SH (.*)\n((?:(?!^\.SH ).*\n?)*)", page.read(), re.M))


def man_options(command):
    """The options the manual page describes under the command."""
    section = re.search(rf"^\.B {command}\n(.*?)^\.RE$", man_sections()["COMMANDS"], re.M | re.S)
    if not section:
        raise AssertionError(f"the manual page has no section for {command}")
    return terms(section.group(1))


def shared_options():
    """The options that the manual page describes once for every command that takes them."""
    sections = man_sections()
    return terms(sections["A MEDIA FILE FOR THE INPUTS"]) | terms(sections["OUTPUT"])


def completed(command, option):
    """What the completion offers after the command's option."""
    script = (f"source {completion}; COMP_WORDS=({program} {command} {option} ''); COMP_CWORD=3;"
              " _brevolt_calc; printf '%s\\n' \"${COMPREPLY[@]}\"")
    return subprocess.run(["bash", "-c", script], capture_output=True, text=True, check=True,
                          timeout=timeouts.seconds(30)).stdout.split()


class DocsTest(unittest.TestCase):
    def test_the_manual_page_describes_each_commands_options(self):
        shared = shared_options()
        self.assertTrue(shared)
        for command in commands():
            with self.subTest(command):
                given = set(help_lines(command)) - {"--help"}
                own = man_options(command)
                self.assertEqual(given - own - shared, set(), "described nowhere")
                self.assertEqual(own - given, set(), "described but not taken")

    def test_the_completion_offers_only_words_the_help_names(self):
        for command in commands():
            for option, line in help_lines(command).items():
                words = completed(command, option)
                # After an option of no value the completion offers the options again.
                if any(word.startswith("--") for word in words):
                    continue
                with self.subTest(command=command, option=option):
                    for word in words:
                        self.assertRegex(line, rf"(?<![\w-]){re.escape(word.rstrip(':'))}"
                                               rf"(?![\w-])", word)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    program, man_page, completion = sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
