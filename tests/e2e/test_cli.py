"""Command mode as a user at a prompt sees it: the bytes Hushwell.exe writes for help,
version and unknown arguments, its exit codes, and the language it picks from the system."""

import unittest

import harness
from harness import formatted, help_lines, output_of

VERSION_OUTPUT = b"Hushwell 1.0.0\n"


def unknown_argument_output(code, argument):
    return output_of([formatted(code, "CliUnknownArgument", ("arg", argument))]
                     + help_lines(code))


class CommandOutputTest(harness.WineTestCase):
    display = None

    def assert_clean_text(self, output):
        """What a redirected command must write: UTF-8 lines ending in a lone LF."""
        self.assertFalse(output.startswith(b"\xef\xbb\xbf"), "byte order mark")
        self.assertNotIn(b"\0", output)
        self.assertNotIn(b"\r", output)
        self.assertTrue(output.endswith(b"\n"), "last line without LF")
        output.decode("utf-8")

    def test_help_forms_print_the_help_and_succeed(self):
        expected = output_of(help_lines("en"))
        # Only the first argument chooses the command; whatever follows is ignored.
        for args in (["--help"], ["-h"], ["/?"], ["--help", "extra", "words"],
                     ["-h", "--version"], ["/?", "--break", "5"]):
            with self.subTest(args=args):
                result = self.wine.run(*args)
                self.assert_clean_text(result.stdout)
                self.assertEqual(result.stdout, expected)
                self.assertEqual(result.exit_code, 0)

    def test_version_prints_only_the_version(self):
        for args in (["--version"], ["--version", "--check"], ["--version", "--help"]):
            with self.subTest(args=args):
                result = self.wine.run(*args)
                self.assertEqual(result.stdout, VERSION_OUTPUT)
                self.assertEqual(result.exit_code, 0)

    def test_unknown_first_argument_is_named_before_the_help(self):
        # Commands match byte for byte; quotes, backslashes and spaces must come through
        # Wine's command line and the program's own splitting unchanged.
        cases = [
            ["--HELP"], ["-help"], ["help"], ["--help=1"], ["-H"], ["--Version"],
            ["--version=1"], [" --help"], ["--HELP", "--help"], ["{app}"],
            ['say "hi"'], ["C:\\dir with space\\"], ["a\\\\\"b"],
            # A single empty argument still means command mode.
            [""],
            ["Grüße"], ["日本語"], ["🙂"],
        ]
        for args in cases:
            with self.subTest(args=args):
                result = self.wine.run(*args)
                self.assert_clean_text(result.stdout)
                self.assertEqual(result.stdout, unknown_argument_output("en", args[0]))
                self.assertEqual(result.exit_code, 1)

    def test_output_to_a_pipe_equals_output_to_a_file(self):
        for args in (["--help"], ["--version"], ["Grüße"]):
            with self.subTest(args=args):
                to_file = self.wine.run(*args)
                to_pipe = self.wine.run_piped(*args)
                self.assertEqual(to_pipe.stdout, to_file.stdout)
                self.assertEqual(to_pipe.exit_code, to_file.exit_code)
                self.assertTrue(to_file.stdout)


class SystemLanguageTest(harness.WineTestCase):
    display = None

    # The Linux locale becomes Wine's user interface language.
    LOCALES = [
        ("en_US.UTF-8", "en"), ("en_GB.UTF-8", "en"), ("de_DE.UTF-8", "de"),
        ("es_ES.UTF-8", "es"), ("fr_FR.UTF-8", "fr"), ("pl_PL.UTF-8", "pl"),
        ("pt_BR.UTF-8", "pt-BR"), ("pt_PT.UTF-8", "pt-PT"), ("ru_RU.UTF-8", "ru"),
        ("uk_UA.UTF-8", "uk"), ("zh_CN.UTF-8", "zh-CN"), ("zh_TW.UTF-8", "zh-TW"),
        ("ja_JP.UTF-8", "en"),
    ]

    def test_messages_follow_the_system_language(self):
        for locale, code in self.LOCALES:
            with self.subTest(locale=locale):
                if code != "en":
                    self.assertNotEqual(help_lines(code), help_lines("en"))
                # ASCII only: Wine mangles other characters under a locale that is not
                # generated on the machine.
                result = self.wine.run("--HELP", env={"LC_ALL": locale})
                self.assertEqual(result.stdout.decode("utf-8"),
                                 unknown_argument_output(code, "--HELP").decode("utf-8"))
                self.assertEqual(result.exit_code, 1)


if __name__ == "__main__":
    unittest.main()
