"""The settings and About windows as Hushwell.exe's tray loop opens them: the language
change that rebuilds the settings window in German, the About window owned by the settings
window, and the end of the program while the About window's own loop runs. A second start of
the program brings up the first one's settings window."""

import json
import unittest

import harness
from harness import formatted, poll

WM_CLOSE = 0x0010
WM_APP = 0x8000
WM_APP_SHOW_SETTINGS = WM_APP + 5
WM_APP_SHOW_ABOUT = WM_APP + 6
CB_SETCURSEL = 0x014E

DEFAULTS = dict(harness.DEFAULT_SETTINGS)


class TrayDialogs(harness.WineTestCase):

    def setUp(self):
        super().setUp()
        self.wine.write_config(DEFAULTS)
        self.tray = self.wine.start()
        self.tray_window = self.wine.wait_for_window("HushwellTrayWindow", timeout=20)["hwnd"]

    def tray_title(self):
        return self.wine.window_info(self.tray_window)["title"]

    def open_settings(self):
        self.wine.post_message(self.tray_window, WM_APP_SHOW_SETTINGS)
        hwnd = self.wine.wait_for_window("HushwellSettingsWindow", timeout=5.0)["hwnd"]
        poll(lambda: self.wine.window_info(hwnd)["visible"], message="settings shown")
        return hwnd

    def controls(self, hwnd):
        return {c["id"]: c for c in self.wine.children(hwnd) if c["id"] != 0}

    def test_a_second_start_shows_the_running_copys_settings_window(self):
        second = self.wine.run(timeout=20)
        self.assertEqual(second.exit_code, 0)
        hwnd = self.wine.wait_for_window("HushwellSettingsWindow", timeout=10)["hwnd"]
        poll(lambda: self.wine.window_info(hwnd)["visible"], message="settings shown")
        self.assertEqual(self.wine.window_info(hwnd)["title"], formatted("en", "SettingsTitle"))
        self.assertEqual(len(self.wine.find_windows("HushwellTrayWindow")), 1)

    def test_saving_deutsch_rebuilds_the_window_in_german(self):
        hwnd = self.open_settings()
        c = self.controls(hwnd)
        self.wine.send_message(c[415]["hwnd"], CB_SETCURSEL, 2)
        self.wine.click(c[1]["hwnd"])
        german = self.wine.wait_for_window("HushwellSettingsWindow",
                                           title=formatted("de", "SettingsTitle"))
        self.assertEqual(len(self.wine.find_windows("HushwellSettingsWindow")), 1)
        poll(lambda: self.wine.window_info(german["hwnd"])["visible"], message="German window")
        self.assertEqual(json.loads(self.wine.read_config())["language"], "de")
        # The tooltip itself cannot be read from outside the shell; test_dialogs checks the
        # tooltip text after a save through the stand-in host, which shows it as its title.
        check = self.wine.run("--check")
        self.assertEqual(check.exit_code, 0, check.text)
        self.assertIn(formatted("de", "CheckOk"), check.text.splitlines())

    def test_about_from_the_settings_window_is_owned_by_it(self):
        settings = self.open_settings()
        self.wine.click(self.controls(settings)[414]["hwnd"])
        about = self.wine.wait_for_window("HushwellAboutWindow")["hwnd"]
        self.assertEqual(self.wine.window_info(about)["owner"], settings)
        poll(lambda: not self.wine.window_info(settings)["enabled"], message="owner disabled")
        self.wine.post_key(about, "ESCAPE")
        self.wine.wait_until_gone("HushwellAboutWindow")
        self.assertTrue(self.wine.window_info(settings)["enabled"])

    def test_ending_the_program_while_about_is_open(self):
        self.open_settings()
        self.wine.post_message(self.tray_window, WM_APP_SHOW_ABOUT)
        self.wine.wait_for_window("HushwellAboutWindow")
        # The tray window's WM_CLOSE quits the loop the same way the menu's "Exit" does.
        self.wine.post_message(self.tray_window, WM_CLOSE)
        self.assertEqual(self.tray.wait(timeout=30), 0)
        self.assertEqual(self.wine.find_windows("HushwellAboutWindow"), [])


if __name__ == "__main__":
    unittest.main()
