"""Hostile inputs to the real Hushwell.exe: settings files far beyond any real one (1 MiB,
the most that is read; 50 MB and a sparse terabyte, which are refused unread; 100,000 nested
brackets, invalid UTF-8, NUL bytes) read by --check and by tray mode, and
command lines that a Linux argument list cannot carry (unpaired surrogates, given through
hushwell_process_probe.exe) or that reach the system's limit (32,000 characters). Each must
end with one clear message and its exit code, never a crash (exit code 5 under Wine), a
hang or a half-written line.

Every byte value at every position of the default file is swept natively by
tests/unit/hostile_settings_test.cpp; this file is about the same faults at full size and
through the whole program."""

import os
import sys
import time
import unittest

import harness
from harness import formatted, help_lines, message, output_of, poll
from test_cli import unknown_argument_output
from test_soak_tray import json_lines, probe_exe

BOX_CLASS = "#32770"
TRAY_CLASS = "HushwellTrayWindow"
MB = 1024 * 1024
REPLACEMENT = "\ufffd"


def invalid(fault):
    return formatted("en", "ConfigInvalid", ("e", fault))


def error_output(text):
    return output_of([formatted("en", "CliError", ("message", text))])


def window_array(size):
    """A valid list of windows, about `size` bytes long."""
    item = b'"01:00-02:00",'
    return b'{"break_blackout_windows": [' + item * (size // len(item)) + b'"01:00-02:00"]}'


def too_large():
    return formatted("en", "ConfigReadFailed", ("e", message("en", "ConfigTooLarge")))


CONTROL = "control character (\\u0000-\\u001F) found while parsing a string"

# Name, bytes of config.json (made when needed: some are 50 MB), the one error text --check
# prints (None: the file is valid). Up to 1 MiB a file is read and judged by the reader.
HOSTILE_FILES = [
    ("1 MiB of windows", lambda: window_array(MB - 100),
     formatted("en", "TooManyWindows", ("max", "16"))),
    ("1 MiB of white space", lambda: b" \n\t\r" * (MB // 4 - 1) + b"{}", None),
    ("1 MiB of NUL bytes", lambda: b"\0" * MB, invalid("expected value at line 1 column 1")),
    ("1 MiB of one number",
     lambda: b'{"break_fade_in_seconds": 1.' + b"0" * (MB - 40) + b"}", None),
    ("1 MiB and one byte", lambda: b"{}" + b" " * (MB - 1), too_large()),
    ("50 MB of windows", lambda: window_array(50 * MB), too_large()),
    ("50 MB of NUL bytes", lambda: b"\0" * (50 * MB), too_large()),
    ("100,000 open brackets", lambda: b"[" * 100000,
     invalid("recursion limit exceeded at line 1 column 128")),
    ("100,000 nested arrays as a value",
     lambda: b'{"language": ' + b"[" * 100000 + b"]" * 100000 + b"}",
     invalid("recursion limit exceeded at line 1 column 140")),
    ("100,000 open braces", lambda: b"{" * 100000,
     invalid("key must be a string at line 1 column 2")),
    # As many as fit into 1 MiB.
    ("70,000 nested objects",
     lambda: b'{"language":' * 70000 + b"1" + b"}" * 70000,
     invalid("recursion limit exceeded at line 1 column %d" % (127 * 12 + 1))),
    ("invalid UTF-8 in a value", lambda: b'{"bedtime_hotkey": "Ctrl+\xff"}',
     invalid("invalid unicode code point at line 1 column 26")),
    ("invalid UTF-8 in a key", lambda: b'{"langu\xc3ge": "en"}',
     invalid("invalid unicode code point at line 1 column 9")),
    ("UTF-16 from an editor", lambda: "\ufeff{}".encode("utf-16-le"),
     invalid("expected value at line 1 column 1")),
    ("a NUL byte in a value", lambda: b'{"bedtime_time": "23\x00:00"}',
     invalid(CONTROL + " at line 1 column 21")),
    ("NUL bytes after the object", lambda: b"{}" + b"\0" * 1000,
     invalid("trailing characters at line 1 column 3")),
]


class HostileSettingsFileTest(harness.WineTestCase):
    def test_check_reads_each_file_to_one_error_line_or_the_report(self):
        for name, make, error in HOSTILE_FILES:
            with self.subTest(file=name):
                content = make()
                self.wine.write_config(content)
                result = self.wine.run("--check", timeout=120)
                if error is None:
                    self.assertEqual(result.exit_code, 0, result)
                    self.assertEqual(result.text.splitlines()[-1], message("en", "CheckOk"))
                else:
                    self.assertEqual(result.stdout, error_output(error))
                    self.assertEqual(result.exit_code, 1)
                # Reading never rewrites the file, whatever it holds.
                self.assertEqual(self.wine.read_config(), content)
                del content

    def test_a_huge_quoted_value_gives_a_message_of_readable_length(self):
        # The reader quotes a wrong language, clock time, window or hotkey text, cut short,
        # so that a value as long as a file may be still gives a line a person can read.
        self.wine.write_config(b'{"language": "' + b"x" * (MB - 20) + b'"}')
        result = self.wine.run("--check", timeout=120)
        self.assertEqual(result.exit_code, 1)
        prefix = formatted("en", "CliError", ("message", "")) + "Unknown interface language"
        self.assertTrue(result.text.startswith(prefix), result.stdout[:200])
        self.assertLess(len(result.stdout), 1000)


def make_sparse(folder):
    """A config.json of one terabyte that takes no disk space."""
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "config.json")
    with open(path, "wb") as f:
        f.truncate(1 << 40)
    return path


class HostileTrayStartTest(harness.WineTestCase):
    def assert_one_box_then_exit(self, content, expected):
        """Tray mode on this file: one error box with the text, exit code 1 after OK."""
        self.wine.write_config(content)
        box = self.one_box_then_exit(expected)
        self.assertEqual(self.wine.read_config(), content)
        return box

    def one_box_then_exit(self, expected):
        process = self.wine.start()
        try:
            box, children = poll(lambda: self.shown_box_with(expected), timeout=90,
                                 message="the error box with its text")
            self.assertEqual(len(self.wine.find_windows(BOX_CLASS)), 1)
            self.assertEqual(self.wine.find_windows(TRAY_CLASS), [])
            buttons = [child for child in children if child["class"] == "Button"]
            self.assertEqual(len(buttons), 1)
            self.wine.click(buttons[0]["hwnd"])
            self.assertEqual(process.wait(timeout=30), 1)
        finally:
            process.stop()
        self.assertEqual(len(self.wine.find_windows(BOX_CLASS)), 0)
        return box

    def shown_box_with(self, expected):
        """The visible message box holding `expected` and its controls, or None. A box may
        close between being listed and being read; it is then simply not the one."""
        for window in self.wine.find_windows(BOX_CLASS):
            try:
                visible = self.wine.window_info(window["hwnd"])["visible"]
                children = self.wine.children(window["hwnd"])
            except AssertionError:
                continue
            if visible and expected in [child["text"] for child in children]:
                return window, children
        return None

    def test_deep_and_huge_files_stop_tray_mode_with_one_box(self):
        for name, content, expected in [
                ("100,000 open brackets", b"[" * 100000,
                 invalid("recursion limit exceeded at line 1 column 128")),
                ("1 MiB of NUL bytes", b"\0" * MB,
                 invalid("expected value at line 1 column 1")),
                ("1 MiB of windows", window_array(MB - 100),
                 formatted("en", "TooManyWindows", ("max", "16"))),
                ("50 MB of windows", window_array(50 * MB), too_large())]:
            with self.subTest(file=name):
                self.assert_one_box_then_exit(content, expected)

    def test_controls_in_a_value_are_shown_as_escapes_in_the_box(self):
        self.assert_one_box_then_exit(
            b'{"language": "\\u202e\\u001b[2Jen"}',
            formatted("en", "LanguageUnknown", ("value", "\\u202e\\u001b[2Jen")))

    def test_a_sparse_terabyte_stops_tray_mode_with_one_box(self):
        path = make_sparse(self.wine.settings_dir)
        self.one_box_then_exit(too_large())
        self.assertEqual(os.path.getsize(path), 1 << 40)
        self.assertEqual(os.listdir(self.wine.settings_dir), ["config.json"])

    def test_a_long_quoted_value_still_gives_a_box_that_fits_the_screen(self):
        # 100,000 characters: the box comes up within a second or two but is 7,000 pixels
        # wide and 1,300 high, its OK button far off the 1280 x 800 screen. (With 50 MB the
        # box does not come up within minutes.) Expected to fail until the quoted text is
        # shortened.
        value = "x" * 100000
        self.wine.write_config(b'{"language": "' + value.encode() + b'"}')
        process = self.wine.start()
        box = self.wine.wait_for_window(BOX_CLASS, timeout=60)
        poll(lambda: self.wine.window_info(box["hwnd"])["visible"], timeout=30,
             message="the error box shown")
        rect = self.wine.window_info(box["hwnd"])["rect"]
        try:
            self.assertLessEqual(rect["right"] - rect["left"], self.wine.screen_size[0])
            self.assertLessEqual(rect["bottom"] - rect["top"], self.wine.screen_size[1])
        finally:
            process.stop()


class SparseSettingsFileTest(harness.WineTestCase):
    """A settings file that claims a terabyte: refused by its size before anything is read,
    so that no mode runs out of memory over it."""

    def test_check_refuses_it_and_help_and_version_still_work(self):
        portable_marker = os.path.join(self.wine.exe_dir, "portable.txt")
        for place in ("user file", "portable"):
            with self.subTest(place=place):
                if place == "portable":
                    with open(portable_marker, "wb") as f:
                        f.write(b"portable\r\n")
                make_sparse(self.wine.exe_dir if place == "portable"
                                 else self.wine.settings_dir)
                started = time.monotonic()
                result = self.wine.run("--check")
                seconds = time.monotonic() - started
                self.assertEqual(result.stdout, error_output(too_large()))
                self.assertEqual(result.exit_code, 1)
                sys.stderr.write("--check with a sparse terabyte (%s): %.2f s\n" % (place, seconds))
                version = self.wine.run("--version")
                self.assertEqual((version.exit_code, version.stdout),
                                 (0, output_of(["Hushwell 1.0.0"])))
                help_run = self.wine.run("--help")
                self.assertEqual((help_run.exit_code, help_run.stdout),
                                 (0, output_of(help_lines("en"))))

def probe_run(world, argument_text):
    """Hushwell.exe started by the probe with this command-line text after the program
    path; \\uXXXX in it stands for that UTF-16 unit, paired or not. Its output and exit code."""
    result = world.run_program(probe_exe(), ["run", world.exe_windows_path, argument_text],
                               label="probe-run")
    lines = result.stdout.splitlines(keepends=True)
    status = json_lines(lines[-1])[0] if lines else None
    if result.exit_code != 0 or status is None:
        raise AssertionError("the probe could not run Hushwell.exe: %r" % result)
    return b"".join(lines[:-1]), status["exit_code"]


class HostileCommandLineTest(harness.WineTestCase):
    display = None

    def test_unpaired_surrogates_are_refused_as_an_unknown_argument(self):
        # The first argument that is not valid UTF-16 is named, each unpaired half shown
        # as U+FFFD, and the whole command line is refused: a command is never run with an
        # argument it cannot read faithfully.
        cases = [
            (r"\uD800", REPLACEMENT),
            (r"\uDFFF", REPLACEMENT),
            (r"a\uDC00b", "a" + REPLACEMENT + "b"),
            (r"\uDE42\uD83D", REPLACEMENT + REPLACEMENT),
            (r"--help\uD800", "--help" + REPLACEMENT),
            (r"--version \uD800", REPLACEMENT),
            (r"--break \uDBFF", REPLACEMENT),
            (r"--check --x \uDC00 \uD800", REPLACEMENT),
            ("x" * 31000 + r"\uD800", "x" * 31000 + REPLACEMENT),
        ]
        for text, named in cases:
            with self.subTest(command_line=text[:40]):
                output, exit_code = probe_run(self.wine, text)
                self.assertEqual(output, unknown_argument_output("en", named))
                self.assertEqual(exit_code, 1)

        # A proper pair is a character like any other.
        output, exit_code = probe_run(self.wine, r"\uD83D\uDE42")
        self.assertEqual(output, unknown_argument_output("en", "\U0001F642"))
        self.assertEqual(exit_code, 1)
        output, exit_code = probe_run(self.wine, r"--version \uD83D\uDE42")
        self.assertEqual(output, b"Hushwell 1.0.0\n")
        self.assertEqual(exit_code, 0)

    def test_arguments_of_32000_characters(self):
        long_text = "x" * 32000
        cases = [
            ([long_text], unknown_argument_output("en", long_text), 1),
            (["\u00e9" * 32000], unknown_argument_output("en", "\u00e9" * 32000), 1),
            (["--break", "9" * 32000], error_output(message("en", "BreakBadSeconds")), 1),
            (["--bedtime", "1" + "0" * 31999], error_output(message("en", "BedtimeBadSeconds")), 1),
            (["--version", long_text], b"Hushwell 1.0.0\n", 0),
            (["--help"] + ["x"] * 10000, output_of(help_lines("en")), 0),
        ]
        for args, expected, exit_code in cases:
            with self.subTest(args=[arg[:20] for arg in args[:2]]):
                started = time.monotonic()
                result = self.wine.run(*args)
                self.assertEqual(result.stdout, expected)
                self.assertEqual(result.exit_code, exit_code)
                self.assertLess(time.monotonic() - started, 20)


if __name__ == "__main__":
    unittest.main()
