"""What Windows reads from Hushwell.exe before any of its code runs: the manifest, the
version resource, the application icon and the PE header's subsystem and security flags."""

import re
import shutil
import subprocess
import unittest
import xml.etree.ElementTree as ElementTree

import harness

OBJDUMP = "x86_64-w64-mingw32-objdump"


def local_name(element):
    return element.tag.rsplit("}", 1)[-1]


def elements_named(root, name):
    return [element for element in root.iter() if local_name(element) == name]


class ResourcesTest(unittest.TestCase):
    """Read once through the test driver under Wine; the tests only look at the result."""

    @classmethod
    def setUpClass(cls):
        world = harness.WineWorld(cls.__name__, display=None)
        try:
            cls.resources = world.resources()
        finally:
            world.close()
        if cls.resources is None:
            raise AssertionError("the test driver could not load Hushwell.exe as a datafile")

    def test_version_resource(self):
        self.assertEqual(self.resources["file_version"], "1.0.0.0")
        self.assertEqual(self.resources["product_version"], "1.0.0.0")
        self.assertEqual(self.resources["file_version_string"], "1.0.0.0")
        self.assertEqual(self.resources["product_version_string"], "1.0.0")

    def test_manifest(self):
        manifest = ElementTree.fromstring(self.resources["manifest"].encode("utf-8"))
        identities = elements_named(manifest, "assemblyIdentity")
        own = [i for i in identities if i.get("name") == "Hushwell.App"]
        self.assertEqual(len(own), 1, "assembly identity Hushwell.App")
        self.assertEqual(own[0].get("version"), "1.0.0.0")

        levels = elements_named(manifest, "requestedExecutionLevel")
        self.assertEqual([level.get("level") for level in levels], ["asInvoker"])

        controls = [i for i in identities if i.get("name") == "Microsoft.Windows.Common-Controls"]
        self.assertEqual(len(controls), 1, "dependency on the common controls")
        self.assertEqual(controls[0].get("version"), "6.0.0.0")
        self.assertEqual(controls[0].get("publicKeyToken"), "6595b64144ccf1df")

        settings = {local_name(e): (e.text or "").strip()
                    for w in elements_named(manifest, "windowsSettings") for e in w}
        self.assertEqual(settings.get("dpiAwareness"), "system")
        self.assertEqual(settings.get("activeCodePage"), "UTF-8")
        self.assertEqual(settings.get("longPathAware"), "true")

    def test_application_icon_holds_every_size(self):
        self.assertEqual(sorted(self.resources["icon_sizes"]), [16, 24, 32, 48, 64, 128, 256])


@unittest.skipUnless(shutil.which(OBJDUMP), OBJDUMP + " not installed")
class ExecutableHeaderTest(unittest.TestCase):
    def test_gui_program_with_aslr_dep_and_no_runtime_dlls(self):
        header = subprocess.run([OBJDUMP, "-p", harness.EXE], check=True, capture_output=True,
                                text=True).stdout
        self.assertRegex(header, r"Subsystem\s+00000002\s+\(Windows GUI\)")
        flags = int(re.search(r"DllCharacteristics\s+([0-9a-fA-F]+)", header).group(1), 16)
        for name, bit in (("HIGH_ENTROPY_VA", 0x20), ("DYNAMIC_BASE", 0x40),
                          ("NX_COMPAT", 0x100)):
            with self.subTest(flag=name):
                self.assertTrue(flags & bit, name)
        # A static runtime: the exe must start on a Windows without MinGW's DLLs.
        dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", header)}
        self.assertTrue(dlls)
        for dll in dlls:
            with self.subTest(dll=dll):
                self.assertNotRegex(dll, r"^(libstdc\+\+|libgcc|libwinpthread)")


if __name__ == "__main__":
    unittest.main()
