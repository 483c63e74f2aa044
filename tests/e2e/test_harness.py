"""The harness itself: Xvfb with Wine's registry desktop, the test driver, real key presses
and screenshots, proven on Wine's own Notepad before any screen test relies on them."""

import os
import re
import tempfile
import unittest
from unittest import mock

import harness
import source_names
from harness import poll

WM_GETTEXTLENGTH = 0x000E
IDNO = 7


def desktop_colour(world):
    _, value = world.reg_query(r"HKCU\Control Panel\Colors", "Background")
    return tuple(int(part) for part in value.split())


class DesktopTest(harness.WineTestCase):
    def test_desktop_covers_the_screen_and_has_a_taskbar(self):
        self.assertIsNotNone(self.wine.wait_for_window("Shell_TrayWnd"))
        desktop = self.wine.window_info("desktop")
        self.assertEqual(desktop["rect"], {"left": 0, "top": 0, "right": 1280, "bottom": 800})
        shot = self.wine.screenshot("desktop")
        self.assertEqual(shot.size, (1280, 800))
        self.assertEqual(shot.pixel(640, 400), desktop_colour(self.wine))

    def test_driver_and_keyboard_reach_a_window(self):
        notepad = self.wine.start(program="notepad")
        window = self.wine.wait_for_window("Notepad")
        info = self.wine.window_info(window["hwnd"])
        self.assertTrue(info["visible"])
        self.assertEqual(info["pid"], window["pid"])
        edit = next(c for c in self.wine.children(window["hwnd"]) if c["class"] == "Edit")

        def edit_text():
            return next(c["text"] for c in self.wine.children(window["hwnd"])
                        if c["hwnd"] == edit["hwnd"])

        text = "Grüße, 世界 🙂"
        self.assertTrue(self.wine.set_text(edit["hwnd"], text))
        self.assertEqual(edit_text(), text)
        self.assertEqual(self.wine.send_message(edit["hwnd"], WM_GETTEXTLENGTH),
                         len(text.encode("utf-16-le")) // 2)
        # WM_SETTEXT leaves the text unmodified; typing afterwards makes Notepad ask.
        self.assertTrue(self.wine.set_text(edit["hwnd"], ""))

        # xdotool types into the focused window through the X server, as a user would.
        self.wine.press_keys("H", "i")
        poll(lambda: edit_text() == "Hi", message="typed text in Notepad")
        self.assertTrue(self.wine.post_key(edit["hwnd"], "A"))
        poll(lambda: edit_text() == "Hia", message="posted key in Notepad")

        # The edit control is white on screen where the driver says it is; outside the
        # window the desktop shows.
        shot = self.wine.screenshot("notepad")
        origin = info["client_origin"]
        rect = edit["rect"]
        centre = (origin["x"] + (rect["left"] + rect["right"]) // 2,
                  origin["y"] + (rect["top"] + rect["bottom"]) // 2)
        self.assertEqual(shot.pixel(*centre), (255, 255, 255))
        self.assertGreater(1270, info["rect"]["right"])
        self.assertEqual(shot.pixel(1270, 400), desktop_colour(self.wine))

        # Closing asks whether to save; answering No through the box's button ends it.
        self.assertTrue(self.wine.post_message(window["hwnd"], harness.WM_CLOSE))
        box = self.wine.wait_for_window("#32770")
        self.assertEqual(box["pid"], window["pid"])
        no = next(c for c in self.wine.children(box["hwnd"]) if c["id"] == IDNO)
        self.assertTrue(self.wine.click(no["hwnd"]))
        self.assertEqual(notepad.wait(), 0)
        self.wine.wait_until_gone("Notepad")


class LargeScreenTest(harness.WineTestCase):
    display = (1920, 1080)

    def test_desktop_follows_the_screen_size(self):
        self.wine.wait_for_window("Shell_TrayWnd")
        desktop = self.wine.window_info("desktop")
        self.assertEqual(desktop["rect"], {"left": 0, "top": 0, "right": 1920, "bottom": 1080})
        self.assertEqual(self.wine.screenshot().size, (1920, 1080))


class SourceNamesTest(unittest.TestCase):
    """The tests' ids come from the C++ sources; a constant that is renamed, or written in a
    form the reader does not know, must stop the test that uses it, never give a number."""

    HEADER = "\n".join([
        "inline constexpr std::uint32_t kBase = 0x8000;  // WM_APP",
        "inline constexpr std::uint32_t kShow = kBase + 5;",
        "inline constexpr int kFieldId = 402;",
        "constexpr UINT kReport = WM_APP + 40;",
        "inline constexpr std::size_t kRows = 30u;",
        'inline constexpr std::string_view kAddress = "https://example.test/";',
        "inline constexpr int kLater = kUnknown + 1;",
        "enum class Key : std::uint8_t {",
        "    First = 0,",
        "    // a comment",
        "    Second = 1,",
        "};",
        "enum class Broken {",
        "    Odd,",
        "};",
    ]) + "\n"

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        with open(os.path.join(folder.name, "names.h"), "w", encoding="utf-8") as f:
            f.write(self.HEADER)
        patch = mock.patch.object(source_names, "SOURCE_DIR", folder.name)
        patch.start()
        self.addCleanup(patch.stop)

    def test_numbers_and_sums_are_read(self):
        constants = source_names._Constants("names.h")
        for name, value in (("kBase", 0x8000), ("kShow", 0x8005), ("kFieldId", 402),
                            ("kReport", 0x8028), ("kRows", 30)):
            with self.subTest(name=name):
                self.assertEqual(constants[name], value)
        self.assertEqual(constants.kFieldId, 402)

    def test_a_name_without_a_number_fails_naming_it(self):
        constants = source_names._Constants("names.h")
        for name, says in (("kFieldID", "no constant named kFieldID"),
                           ("kAddress", "kAddress = \"https://example.test/\" is not a number"),
                           ("kLater", "kLater = kUnknown + 1 is not a number")):
            with self.subTest(name=name):
                with self.assertRaisesRegex(source_names.SourceNameError, re.escape(says)):
                    getattr(constants, name)

    def test_a_name_defined_twice_with_two_values_fails(self):
        with open(os.path.join(source_names.SOURCE_DIR, "twice.h"), "w") as f:
            f.write("constexpr int kId = 1;\nconstexpr int kId = 2;\n")
        with self.assertRaisesRegex(source_names.SourceNameError, "kId is defined twice"):
            source_names._Constants("twice.h")["kId"]

    def test_enum_entries_are_read_and_an_unknown_form_fails(self):
        keys = source_names._Enum("names.h", "Key")
        self.assertEqual((keys["First"], keys["Second"]), (0, 1))
        self.assertEqual(keys.names(), ["First", "Second"])
        with self.assertRaisesRegex(source_names.SourceNameError, "no entry named Third"):
            keys["Third"]
        with self.assertRaisesRegex(source_names.SourceNameError, "'Odd,'"):
            source_names._Enum("names.h", "Broken")["Odd"]
        with self.assertRaisesRegex(source_names.SourceNameError, "no enum class Missing"):
            source_names._Enum("names.h", "Missing")["First"]


if __name__ == "__main__":
    unittest.main()
