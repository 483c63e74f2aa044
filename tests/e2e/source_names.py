"""The numbers the program's sources give names to, read from those sources when a test
first asks, so that the tests name control ids, menu ids, window messages and catalogue
entries as the C++ code does and never hold copies of the numbers.

    controls.kBreakIntervalId         src/ui/dialog_layout.h
    app_messages.WM_APP_SHOW_SETTINGS  src/tray/app_messages.h (also the kMenuId... ids)
    tray_shell.kTrayIconId             src/tray/tray_shell_win32.h
    dialog_host.kWriteTextFitReport    tools/dialog_host/dialog_host.cpp
    message_keys["AppName"]            enum MessageKey in src/i18n/message_key.h

A name the source does not define, or defines in a form this reader does not understand,
raises SourceNameError naming it: a renamed constant breaks the test that uses it instead
of giving it a wrong number."""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.environ.get("HUSHWELL_SOURCE_DIR", os.path.dirname(os.path.dirname(HERE)))

# Windows' own constants that the program's constants are written against.
_WINDOWS = {"WM_APP": 0x8000}

_DECLARATION = re.compile(
    r"^\s*(?:inline\s+)?constexpr\s+[\w:]+\s+(?P<name>\w+)\s*=\s*(?P<value>[^;]*);")
_LITERAL = r"(?:0[xX][0-9A-Fa-f]+|[1-9][0-9]*|0)[uU]?"
_VALUE = re.compile(r"(?:(?P<base>\w+)\s*\+\s*)?(?P<literal>%s)" % _LITERAL)
_ENUM_ENTRY = re.compile(r"^\s*(?P<name>\w+)\s*=\s*(?P<value>[0-9]+),\s*$")


class SourceNameError(LookupError):
    pass


def _literal(text):
    return int(text.rstrip("uU"), 0)


class _Constants:
    """The integer constants `constexpr T kName = 123;` or `= kOther + 4;` of one file."""

    def __init__(self, relative_path):
        self._relative_path = relative_path
        self._values = None
        self._not_numbers = {}

    def _load(self):
        if self._values is not None:
            return self._values
        values = {}
        with open(os.path.join(SOURCE_DIR, self._relative_path), encoding="utf-8") as f:
            for line in f:
                declaration = _DECLARATION.match(line)
                if not declaration:
                    continue
                name, text = declaration.group("name"), declaration.group("value").strip()
                value = _VALUE.fullmatch(text)
                base = value and value.group("base")
                if not value or (base and base not in values and base not in _WINDOWS):
                    self._not_numbers[name] = text
                    continue
                number = _literal(value.group("literal"))
                if base:
                    number += values.get(base, _WINDOWS.get(base))
                if values.get(name, number) != number:
                    raise SourceNameError("%s: %s is defined twice, as %d and %d"
                                          % (self._relative_path, name, values[name], number))
                values[name] = number
        self._values = values
        return values

    def __getitem__(self, name):
        values = self._load()
        if name in values:
            return values[name]
        if name in self._not_numbers:
            raise SourceNameError("%s: %s = %s is not a number this reader understands"
                                  % (self._relative_path, name, self._not_numbers[name]))
        raise SourceNameError("%s defines no constant named %s" % (self._relative_path, name))

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return self[name]


class _Enum:
    """The entries `Name = 12,` of one `enum class` in one file, every line of it checked."""

    def __init__(self, relative_path, enum_name):
        self._relative_path = relative_path
        self._enum_name = enum_name
        self._values = None

    def _load(self):
        if self._values is not None:
            return self._values
        with open(os.path.join(SOURCE_DIR, self._relative_path), encoding="utf-8") as f:
            text = f.read()
        body = re.search(r"\benum\s+class\s+%s\b[^{;]*\{(?P<body>[^}]*)\};" % self._enum_name,
                         text)
        if not body:
            raise SourceNameError("%s defines no enum class %s"
                                  % (self._relative_path, self._enum_name))
        values = {}
        for line in body.group("body").splitlines():
            if not line.strip() or line.strip().startswith("//"):
                continue
            entry = _ENUM_ENTRY.match(line)
            if not entry:
                raise SourceNameError("%s: enum class %s has an entry this reader does not "
                                      "understand: %r"
                                      % (self._relative_path, self._enum_name, line.strip()))
            values[entry.group("name")] = int(entry.group("value"))
        self._values = values
        return values

    def __getitem__(self, name):
        values = self._load()
        if name not in values:
            raise SourceNameError("%s: enum class %s has no entry named %s"
                                  % (self._relative_path, self._enum_name, name))
        return values[name]

    def names(self):
        """The entries' names in the order of their values."""
        values = self._load()
        return sorted(values, key=values.get)


controls = _Constants("src/ui/dialog_layout.h")
app_messages = _Constants("src/tray/app_messages.h")
tray_shell = _Constants("src/tray/tray_shell_win32.h")
dialog_host = _Constants("tools/dialog_host/dialog_host.cpp")
message_keys = _Enum("src/i18n/message_key.h", "MessageKey")
