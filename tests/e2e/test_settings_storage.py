"""Where the settings live and how they are saved, on Wine's real file system: portable
mode, the settings path, the fall-back to the program folder, saving into missing folders,
and a writer killed at random moments that must never leave a broken config.json.

The storage runs inside hushwell_settings_probe.exe, a small console program built beside
Hushwell.exe that calls the same code from whatever folder it is copied to."""

import os
import random
import re
import shutil
import sys
import time
import unittest

import harness
from harness import formatted, poll, windows_path

PROBE = os.environ.get("HUSHWELL_SETTINGS_PROBE",
                       os.path.join(os.path.dirname(harness.EXE), "hushwell_settings_probe.exe"))
CRASH_ROUNDS = int(os.environ.get("HUSHWELL_CRASH_ROUNDS", "40"))

DEFAULT_TEXT = harness.DEFAULT_CONFIG_TEXT


def settings_text(interval=45):
    """The file the program writes for the defaults with this break interval."""
    return DEFAULT_TEXT.replace('"break_interval_minutes": 45',
                                '"break_interval_minutes": %d' % interval).encode("utf-8")


class SettingsStorageTest(harness.WineTestCase):
    display = None

    def setUp(self):
        super().setUp()
        self.app_dir = os.path.join(self.wine.root, "probe-app")
        os.makedirs(self.app_dir)
        self.probe = os.path.join(self.app_dir, "hushwell_settings_probe.exe")
        shutil.copy2(PROBE, self.probe)
        self.app_windows = windows_path(self.app_dir)
        self.user_settings = "C:\\users\\%s\\AppData\\Local\\Hushwell" % self.wine.user

    def probe_run(self, *args):
        return self.wine.run_program(self.probe, args, label="probe")

    def where(self, *options):
        result = self.probe_run(*options, "where")
        self.assertEqual(result.exit_code, 0, result)
        folder, portable, path = result.text.split("\n")[:3]
        return folder, portable == "1", path

    def loaded_interval(self):
        result = self.probe_run("load")
        self.assertEqual(result.exit_code, 0, result)
        return int(re.search(r'"break_interval_minutes": (\d+)', result.text).group(1))

    def test_portable_mode_needs_a_file_named_portable_txt(self):
        user_path = self.user_settings + "\\config.json"
        self.assertEqual(self.where(), (self.app_windows, False, user_path))

        marker = os.path.join(self.app_dir, "portable.txt")
        os.mkdir(marker)
        self.assertEqual(self.where(), (self.app_windows, False, user_path))

        os.rmdir(marker)
        with open(marker, "w") as f:
            f.write("portable\r\n")
        self.assertEqual(self.where(),
                         (self.app_windows, True, self.app_windows + "\\config.json"))

    def test_local_app_data_names_the_settings_folder(self):
        self.assertEqual(self.where("--set", "LOCALAPPDATA=C:\\Users\\u\\AppData\\Local")[2],
                         "C:\\Users\\u\\AppData\\Local\\Hushwell\\config.json")
        self.assertEqual(self.where("--unset", "LOCALAPPDATA")[2],
                         self.app_windows + "\\Hushwell\\config.json")

    def test_program_folder_file_is_used_only_without_a_settings_file(self):
        self.assertEqual(self.loaded_interval(), 45)
        self.wine.write_config('{"break_interval_minutes": 20}', folder=self.app_dir)
        self.assertEqual(self.loaded_interval(), 20)
        # A folder in the settings file's place counts as no file.
        os.makedirs(os.path.join(self.wine.settings_dir, "config.json"))
        self.assertEqual(self.loaded_interval(), 20)
        os.rmdir(os.path.join(self.wine.settings_dir, "config.json"))
        self.wine.write_config('{"break_interval_minutes": 30}')
        self.assertEqual(self.loaded_interval(), 30)
        # Loading never writes.
        self.assertEqual(self.wine.read_config(), b'{"break_interval_minutes": 30}')
        self.assertEqual(sorted(os.listdir(self.wine.settings_dir)), ["config.json"])

    def test_faulty_settings_file_is_reported_despite_a_good_program_folder_file(self):
        self.wine.write_config('{"break_interval_minutes": 20}', folder=self.app_dir)
        self.wine.write_config("{")
        result = self.probe_run("load")
        self.assertEqual(result.exit_code, 1)
        self.assertEqual(result.stdout, ("error: %s\n" % formatted(
            "en", "ConfigInvalid", ("e", "EOF while parsing an object at line 1 column 1"))
        ).encode("utf-8"))

    def test_save_creates_every_missing_folder(self):
        result = self.probe_run("save", "25")
        self.assertEqual((result.exit_code, result.text), (0, "ok\n"))
        self.assertEqual(self.wine.read_config(), settings_text(25))

        deep = os.path.join(self.wine.root, "a", "b", "c")
        result = self.probe_run("--set", "LOCALAPPDATA=" + windows_path(deep), "save", "26")
        self.assertEqual((result.exit_code, result.text), (0, "ok\n"))
        folder = os.path.join(deep, "Hushwell")
        self.assertEqual(os.listdir(folder), ["config.json"])
        self.assertEqual(self.wine.read_config(folder), settings_text(26))

    def test_a_file_in_place_of_the_settings_folder_fails_the_save(self):
        os.makedirs(os.path.dirname(self.wine.settings_dir), exist_ok=True)
        with open(self.wine.settings_dir, "wb") as f:
            f.write(b"in the way")
        result = self.probe_run("save", "25")
        self.assertEqual(result.exit_code, 1)
        prefix = "error: " + formatted("en", "SettingsFolderFailed",
                                       ("path", self.user_settings), ("e", ""))
        self.assertTrue(result.text.startswith(prefix), result.text)
        self.assertRegex(result.text[len(prefix):], r"^\S.* \(os error 183\)\n$")
        with open(self.wine.settings_dir, "rb") as f:
            self.assertEqual(f.read(), b"in the way")

    def test_failing_saves_keep_one_unsaved_file_until_a_save_succeeds(self):
        folder = os.path.join(self.wine.settings_dir, "config.json")
        os.makedirs(folder)
        for interval in range(20, 30):
            result = self.probe_run("save", str(interval))
            self.assertEqual(result.exit_code, 1, result)
            self.assertTrue(result.text.startswith("error: " + formatted(
                "en", "SaveFailed", ("e", ""))), result.text)
        # Ten processes, ten process ids: still one kept file, with the newest settings.
        self.assertEqual(sorted(os.listdir(self.wine.settings_dir)),
                         ["config.json", "config.json.unsaved"])
        with open(os.path.join(self.wine.settings_dir, "config.json.unsaved"), "rb") as f:
            self.assertEqual(f.read(), settings_text(29))

        os.rmdir(folder)
        self.assertEqual(self.probe_run("save", "30").text, "ok\n")
        self.assertEqual(os.listdir(self.wine.settings_dir), ["config.json"])
        self.assertEqual(self.wine.read_config(), settings_text(30))

    def test_a_writer_killed_at_any_moment_leaves_one_complete_version(self):
        versions = {settings_text(11): 0, settings_text(22): 0}
        self.assertEqual(self.probe_run("save", "11").exit_code, 0)
        started = time.monotonic()
        rng = random.Random(os.environ.get("HUSHWELL_CRASH_SEED"))
        for round_number in range(CRASH_ROUNDS):
            writer = self.wine.start("save-loop", "11", "22", program=self.probe)
            poll(lambda: writer.stdout.startswith(b"saving\n") or not writer.running,
                 timeout=30, message="the writer to start")
            time.sleep(rng.uniform(0, 0.08))
            writer.stop()
            content = self.wine.read_config()
            self.assertIn(content, versions,
                          "round %d left config.json as %r" % (round_number, content))
            versions[content] += 1
        # Each kill between creating a temporary file and moving it leaves that file behind
        # (fewer when Wine reuses a process id): evidence that kills hit the writing itself.
        left_behind = len([name for name in os.listdir(self.wine.settings_dir)
                           if name.endswith(".tmp")])
        # Whatever the kills left, the file still loads.
        self.assertIn(self.loaded_interval(), (11, 22))
        sys.stderr.write("%d kills in %.1f s: %d x interval 11, %d x interval 22, %d "
                         "temporary files left by kills while writing\n"
                         % (CRASH_ROUNDS, time.monotonic() - started, versions[settings_text(11)],
                            versions[settings_text(22)], left_behind))


if __name__ == "__main__":
    unittest.main()
