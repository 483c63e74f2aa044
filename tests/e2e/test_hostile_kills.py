"""The tray process killed at random moments: while the settings window saves, and while a
break screen is up. Whatever the moment, config.json must hold one complete version (the
one before the save or the one after), and the next start must come up normally, with
the file's settings and without a word about a running copy or a broken file.

A save under Wine takes about a millisecond from the temporary file's creation to its move,
less than Wine needs to carry out a TerminateProcess from another process. So the save is
killed from Linux (SIGKILL, which acts at once) a random number of microseconds after the
temporary file appears, up to twice the time a save left alone took on this machine: kills
land inside the save and after it. A break lasts seconds and is ended by
hushwell_process_probe.exe with TerminateProcess, the way Windows would end it. The storage
code alone is killed many times over in test_settings_storage; here it is the whole program,
window, message loop and threads included. HUSHWELL_CRASH_SEED repeats a run's moments."""

import os
import random
import re
import signal
import sys
import time
import unittest

import harness
from harness import poll
from source_names import app_messages
from source_names import controls as ids
from test_soak_tray import json_lines, probe_exe

TRAY_CLASS = "HushwellTrayWindow"
SETTINGS_CLASS = "HushwellSettingsWindow"
OVERLAY_CLASS = "HushwellOverlay"
BOX_CLASS = "#32770"
WM_COMMAND = 0x0111
WM_NULL = 0x0000
WM_CLOSE = 0x0010
KILLED = 9  # the probe's TerminateProcess code; a crash would give 5

SAVE_ROUNDS = int(os.environ.get("HUSHWELL_KILL_ROUNDS", "12"))
BREAK_ROUNDS = 4

DEFAULT_TEXT = """{
  "bedtime_auto_hide_seconds": 0,
  "bedtime_enabled": false,
  "bedtime_fade_seconds": 60.0,
  "bedtime_hotkey": "Ctrl+Shift+Q",
  "bedtime_reshow_minutes": 15,
  "bedtime_reshow_until_hour": 3,
  "bedtime_time": "23:00",
  "break_blackout_windows": [
    "16:55-17:30"
  ],
  "break_duration_seconds": 5,
  "break_enabled": true,
  "break_fade_in_seconds": 1.0,
  "break_interval_minutes": 45,
  "language": "auto"
}
"""


def settings_text(interval):
    """The file the settings window writes for these settings with this interval."""
    return DEFAULT_TEXT.replace('"break_interval_minutes": 45',
                                '"break_interval_minutes": %d' % interval).encode("utf-8")


class KillTest(harness.WineTestCase):
    def setUp(self):
        super().setUp()
        self.rng = random.Random(os.environ.get("HUSHWELL_CRASH_SEED"))
        self.probe = probe_exe()

    def probe_run(self, *args):
        result = self.wine.run_program(self.probe, args, label="probe", says_why_it_fails=True)
        lines = json_lines(result.stdout)
        return result.exit_code, lines[0] if lines else None

    def start_normally(self):
        """Starts tray mode and waits until it runs: its window exists, it shows no box,
        and its threads are up."""
        process = self.wine.start()
        tray = self.wine.wait_for_window(TRAY_CLASS, timeout=30)
        poll(lambda: (self.probe_run("sample", TRAY_CLASS)[1] or {}).get("threads", 0) >= 4,
             timeout=20, message="the scheduler threads started")
        self.assertEqual(self.wine.find_windows(BOX_CLASS), [], "a message box at start")
        self.assertTrue(process.running)
        return process, tray

    def loaded_interval(self):
        """The break interval as a command run now reads it from config.json."""
        result = self.wine.run("--check")
        self.assertEqual(result.exit_code, 0, result.text)
        return int(re.search(r"every (\d+) min", result.text).group(1))

    def leftovers(self):
        return sorted(name for name in os.listdir(self.wine.settings_dir) if name != "config.json")

    def open_settings(self, tray):
        """The settings window of the running tray and its fields by control id."""
        self.wine.post_message(tray["hwnd"], app_messages.WM_APP_SHOW_SETTINGS)
        window = self.wine.wait_for_window(SETTINGS_CLASS, timeout=15)
        poll(lambda: self.wine.window_info(window["hwnd"])["visible"],
             message="the settings window shown")
        return window, self.wine.controls_by_id(window["hwnd"])

    def save_and_kill(self, process, tray, interval, kill_after_us):
        """Types the interval, clicks Save and, `kill_after_us` microseconds after the
        temporary file appears, kills the process with SIGKILL. Without a time, lets the
        save finish. How long the temporary file lived, in microseconds (None: not seen)."""
        window, fields = self.open_settings(tray)
        self.assertTrue(self.wine.set_text(fields[ids.kBreakIntervalId]["hwnd"], str(interval)))
        poster = self.wine.start("post", window["hwnd"], WM_COMMAND, ids.kSaveButtonId,
                                 fields[ids.kSaveButtonId]["hwnd"], program=harness.TESTDRIVER)
        appeared = gone = None
        deadline = time.perf_counter() + 20
        # A tight loop: the file lives for about a millisecond.
        while time.perf_counter() < deadline and gone is None:
            temporary = any(name.endswith(".tmp") for name in os.listdir(self.wine.settings_dir))
            now = time.perf_counter()
            if temporary and appeared is None:
                appeared = now
                if kill_after_us is not None:
                    while time.perf_counter() < appeared + kill_after_us / 1e6:
                        pass
                    os.kill(process.process.pid, signal.SIGKILL)
                    break
            elif not temporary and appeared is not None:
                gone = now
        if kill_after_us is not None and appeared is None:
            os.kill(process.process.pid, signal.SIGKILL)
        poster.wait(timeout=30)
        if appeared is None or gone is None:
            return None
        return (gone - appeared) * 1e6

    def test_killed_while_the_settings_window_saves(self):
        self.wine.write_config(settings_text(11))
        process, tray = self.start_normally()
        # Saves left alone show how long this machine takes over one; the first is slower.
        lifetimes = [self.save_and_kill(process, tray, interval, None) for interval in (12, 13)]
        self.assertNotIn(None, lifetimes, "the temporary file of a save was never seen")
        lifetime = min(lifetimes)
        self.assertEqual(self.wine.read_config(), settings_text(13))
        self.assertEqual(self.wine.find_windows(BOX_CLASS), [])

        outcomes = {"old": 0, "new": 0}
        left = 0
        for round_number in range(SAVE_ROUNDS):
            old = self.wine.read_config()
            old_interval = int(re.search(rb'"break_interval_minutes": (\d+)', old).group(1))
            new_interval = 14 + round_number
            new = settings_text(new_interval)
            # From the file's creation to past its move.
            delay = self.rng.uniform(0, 1.5 * lifetime)
            self.save_and_kill(process, tray, new_interval, delay)
            self.assertEqual(process.wait(timeout=15), -signal.SIGKILL)

            content = self.wine.read_config()
            self.assertIn(content, (old, new), "killed %d us into the save, config.json is %r"
                          % (delay, content))
            outcomes["old" if content == old else "new"] += 1
            # A kill between the temporary file's creation and its move leaves it behind,
            # evidence that the kill landed inside the save. Nothing else may be left.
            leftovers = self.leftovers()
            self.assertTrue(all(name.endswith(".tmp") for name in leftovers), leftovers)
            left += len(leftovers)
            for name in leftovers:
                os.remove(os.path.join(self.wine.settings_dir, name))

            process, tray = self.start_normally()
            self.assertEqual(self.loaded_interval(),
                             new_interval if content == new else old_interval)
            # The next start never rewrites an existing file.
            self.assertEqual(self.wine.read_config(), content)

        sys.stderr.write("%d kills during saves lasting %.0f us: %d left the old file, %d the "
                         "new one, %d temporary files left\n"
                         % (SAVE_ROUNDS, lifetime, outcomes["old"], outcomes["new"], left))
        self.wine.post_message(tray["hwnd"], WM_CLOSE)
        self.assertEqual(process.wait(timeout=20), 0)

    def test_killed_during_a_break(self):
        self.wine.write_config(settings_text(45))
        content = self.wine.read_config()
        process, tray = self.start_normally()
        for round_number in range(BREAK_ROUNDS):
            self.wine.post_message(tray["hwnd"], app_messages.WM_APP_BREAK_NOW)
            self.wine.wait_for_window(OVERLAY_CLASS, timeout=15)
            # Anywhere in the five-second break: during the fade, the countdown, the end.
            delay = self.rng.randrange(4500000)
            exit_code, result = self.probe_run("post-kill", TRAY_CLASS, str(WM_NULL), "0", "0",
                                               str(delay))
            self.assertEqual(exit_code, 0, result)
            self.assertEqual(result["exit_code"], KILLED, result)
            # Wine now and then ends the Linux process of a terminated one with status 0.
            process.wait(timeout=15)
            self.wine.wait_until_gone(OVERLAY_CLASS, timeout=10)
            self.assertEqual(self.wine.read_config(), content, "round %d" % round_number)

            process, tray = self.start_normally()
            self.assertEqual(self.loaded_interval(), 45)
        # The program started after the last kill still shows a break when asked.
        self.wine.post_message(tray["hwnd"], app_messages.WM_APP_BREAK_NOW)
        self.wine.wait_for_window(OVERLAY_CLASS, timeout=15)
        self.wine.wait_until_gone(OVERLAY_CLASS, timeout=15)
        self.assertEqual(self.leftovers(), [])
        self.wine.post_message(tray["hwnd"], WM_CLOSE)
        self.assertEqual(process.wait(timeout=20), 0)


if __name__ == "__main__":
    unittest.main()
