#!/usr/bin/env python3
"""Writes src/i18n/unicode_tables.h and .cpp from the Unicode Character Database.

Usage: gen_unicode_tables.py [DATA_DIR] [--out-dir DIR]

DATA_DIR holds UnicodeData.txt, SpecialCasing.txt and PropList.txt (default
/usr/share/unicode, the Debian package unicode-data). The output is committed, so building
the program never needs the data files; run this again only to move to a new Unicode
version. Standard library only.
"""

import argparse
import pathlib
import re
import sys

DEFAULT_DATA_DIR = pathlib.Path("/usr/share/unicode")
REPO_ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_OUT_DIR = REPO_ROOT / "src" / "i18n"
SCRIPT_NAME = "tools/gen_unicode_tables.py"

# SpecialCasing.txt never maps to more than three code points; the C++ side relies on it.
MAX_SPECIAL_LENGTH = 3
MAX_CODE_POINT = 0x10FFFF


def fail(message):
    sys.exit(f"gen_unicode_tables: {message}")


def read_lines(path):
    try:
        return path.read_text(encoding="utf-8").splitlines()
    except OSError as error:
        fail(f"cannot read {path}: {error}")


def file_version(lines, stem):
    """The version in a header line such as '# PropList-15.0.0.txt'."""
    pattern = re.compile(r"#\s*" + re.escape(stem) + r"-(\d+\.\d+\.\d+)\.txt")
    for line in lines[:5]:
        match = pattern.match(line)
        if match:
            return match.group(1)
    return None


def parse_code_points(text):
    return [int(part, 16) for part in text.split()]


def data_fields(lines):
    """Fields of each data line, comments and blank lines removed."""
    for line in lines:
        content = line.split("#", 1)[0].strip()
        if content:
            yield [field.strip() for field in content.split(";")]


def read_white_space(lines):
    code_points = set()
    for fields in data_fields(lines):
        if len(fields) < 2 or fields[1] != "White_Space":
            continue
        bounds = fields[0].split("..")
        first = int(bounds[0], 16)
        last = int(bounds[-1], 16)
        code_points.update(range(first, last + 1))
    if not code_points:
        fail("PropList.txt lists no White_Space characters")
    return code_points


def read_simple_case(lines):
    """Simple upper and lower mappings of UnicodeData.txt, identity entries left out."""
    upper = {}
    lower = {}
    for line in lines:
        fields = line.split(";")
        if len(fields) != 15:
            fail(f"unexpected UnicodeData.txt line: {line!r}")
        code = int(fields[0], 16)
        # First/Last range pairs (CJK, Hangul, private use) carry no case mappings.
        if fields[12]:
            target = int(fields[12], 16)
            if target != code:
                upper[code] = [target]
        if fields[13]:
            target = int(fields[13], 16)
            if target != code:
                lower[code] = [target]
    return upper, lower


def apply_special_casing(lines, upper, lower):
    """Overrides the simple mappings by the unconditional entries of SpecialCasing.txt.

    Entries with a condition (Final_Sigma, After_I, language tags) need context or a
    locale, which these tables do not model, so they are skipped.
    """
    for fields in data_fields(lines):
        # code; lower; title; upper; [conditions;] -- the final ';' leaves an empty field.
        if len(fields) < 5:
            fail(f"unexpected SpecialCasing.txt fields: {fields!r}")
        if fields[4]:
            continue
        code = int(fields[0], 16)
        for table, text in ((lower, fields[1]), (upper, fields[3])):
            mapped = parse_code_points(text)
            if not 1 <= len(mapped) <= MAX_SPECIAL_LENGTH:
                fail(f"mapping of U+{code:04X} has {len(mapped)} code points")
            if mapped == [code]:
                table.pop(code, None)
            else:
                table[code] = mapped


def to_ranges(code_points):
    ranges = []
    for code in sorted(code_points):
        if ranges and ranges[-1][1] + 1 == code:
            ranges[-1][1] = code
        else:
            ranges.append([code, code])
    return ranges


def to_runs(single):
    """Groups (code, target) pairs into runs of equal delta with a stride of 1 or 2.

    Stride 2 catches the alternating capital/small pairs of Latin Extended, Cyrillic and
    Coptic, which are most of the table.
    """
    runs = []  # [first, last, delta, stride]
    for code in sorted(single):
        delta = single[code] - code
        if runs:
            run = runs[-1]
            gap = code - run[1]
            if run[2] == delta:
                if run[0] == run[1] and gap in (1, 2):
                    run[1] = code
                    run[3] = gap
                    continue
                if gap == run[3]:
                    run[1] = code
                    continue
        runs.append([code, code, delta, 1])
    return runs


def split_mapping(mapping):
    single = {code: targets[0] for code, targets in mapping.items() if len(targets) == 1}
    multiple = {code: targets for code, targets in mapping.items() if len(targets) > 1}
    return single, multiple


def hex_cp(code):
    return f"0x{code:04X}"


def wrap_rows(rows, indent="    ", width=100):
    """Packs initializer rows several to a line within the width."""
    lines = []
    current = ""
    for row in rows:
        piece = row + ","
        candidate = piece if not current else current + " " + piece
        if len(indent) + len(candidate) > width and current:
            lines.append(indent + current)
            current = piece
        else:
            current = candidate
    if current:
        lines.append(indent + current)
    return "\n".join(lines)


def header_banner(version):
    return (
        f"// Generated by {SCRIPT_NAME} from the Unicode Character Database {version}\n"
        "// (UnicodeData.txt, SpecialCasing.txt, PropList.txt). Do not edit: run the script.\n"
    )


def render_header(version):
    return header_banner(version) + f"""
#pragma once
// Tables behind i18n/unicode.h. Each table is sorted by code point for binary search.

#include <cstdint>
#include <span>

namespace hushwell::unicode_tables {{

inline constexpr const char* kUnicodeVersion = "{version}";

struct CodeRange {{
    char32_t first;
    char32_t last;
}};

// Code points first, first + stride, ... up to last, each mapped to itself plus delta.
struct CaseRun {{
    char32_t first;
    char32_t last;
    std::int32_t delta;
    std::uint32_t stride;
}};

// A full mapping to more than one code point; unused trailing slots hold zero.
struct SpecialCase {{
    char32_t code;
    char32_t mapped[{MAX_SPECIAL_LENGTH}];
}};

extern const std::span<const CodeRange> kWhiteSpace;
extern const std::span<const CaseRun> kUpperRuns;
extern const std::span<const CaseRun> kLowerRuns;
extern const std::span<const SpecialCase> kUpperSpecial;
extern const std::span<const SpecialCase> kLowerSpecial;

}}  // namespace hushwell::unicode_tables
"""


def render_runs(name, runs):
    rows = [
        f"{{{hex_cp(first)}, {hex_cp(last)}, {delta}, {stride}}}"
        for first, last, delta, stride in runs
    ]
    return (
        f"constexpr CaseRun k{name}RunData[] = {{\n{wrap_rows(rows)}\n}};\n"
    )


def render_special(name, multiple):
    rows = []
    for code in sorted(multiple):
        targets = multiple[code] + [0] * (MAX_SPECIAL_LENGTH - len(multiple[code]))
        rows.append(f"{{{hex_cp(code)}, {{{', '.join(hex_cp(t) for t in targets)}}}}}")
    return f"constexpr SpecialCase k{name}SpecialData[] = {{\n{wrap_rows(rows)}\n}};\n"


def render_source(version, white_space, upper, lower):
    upper_single, upper_multiple = split_mapping(upper)
    lower_single, lower_multiple = split_mapping(lower)
    white_rows = [f"{{{hex_cp(first)}, {hex_cp(last)}}}" for first, last in white_space]
    parts = [
        header_banner(version),
        "// clang-format off\n",
        '\n#include "i18n/unicode_tables.h"\n\n',
        "namespace hushwell::unicode_tables {\n\n",
        "namespace {\n\n",
        f"constexpr CodeRange kWhiteSpaceData[] = {{\n{wrap_rows(white_rows)}\n}};\n\n",
        render_runs("Upper", to_runs(upper_single)),
        "\n",
        render_runs("Lower", to_runs(lower_single)),
        "\n",
        render_special("Upper", upper_multiple),
        "\n",
        render_special("Lower", lower_multiple),
        "\n}  // namespace\n\n",
        "constinit const std::span<const CodeRange> kWhiteSpace{kWhiteSpaceData};\n",
        "constinit const std::span<const CaseRun> kUpperRuns{kUpperRunData};\n",
        "constinit const std::span<const CaseRun> kLowerRuns{kLowerRunData};\n",
        "constinit const std::span<const SpecialCase> kUpperSpecial{kUpperSpecialData};\n",
        "constinit const std::span<const SpecialCase> kLowerSpecial{kLowerSpecialData};\n",
        "\n}  // namespace hushwell::unicode_tables\n",
    ]
    return "".join(parts)


def check_runs(runs, single):
    """Expands the runs again and compares them with the mapping they came from."""
    expanded = {}
    for first, last, delta, stride in runs:
        for code in range(first, last + 1, stride):
            expanded[code] = code + delta
    if expanded != single:
        fail("internal error: case runs do not reproduce the mapping")
    for previous, following in zip(runs, runs[1:]):
        if previous[1] >= following[0]:
            fail("internal error: case runs overlap")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("data_dir", nargs="?", type=pathlib.Path, default=DEFAULT_DATA_DIR)
    parser.add_argument("--out-dir", type=pathlib.Path, default=DEFAULT_OUT_DIR)
    args = parser.parse_args()

    unicode_data = read_lines(args.data_dir / "UnicodeData.txt")
    special_casing = read_lines(args.data_dir / "SpecialCasing.txt")
    prop_list = read_lines(args.data_dir / "PropList.txt")

    # UnicodeData.txt has no header; the other two name their version.
    versions = {
        file_version(special_casing, "SpecialCasing"),
        file_version(prop_list, "PropList"),
    }
    if None in versions or len(versions) != 1:
        fail(f"no single Unicode version in the file headers: {sorted(map(str, versions))}")
    version = versions.pop()

    white_space = to_ranges(read_white_space(prop_list))
    upper, lower = read_simple_case(unicode_data)
    apply_special_casing(special_casing, upper, lower)
    for mapping in (upper, lower):
        single, _ = split_mapping(mapping)
        check_runs(to_runs(single), single)
        if any(t > MAX_CODE_POINT for targets in mapping.values() for t in targets):
            fail("mapping target outside the code space")

    args.out_dir.mkdir(parents=True, exist_ok=True)
    (args.out_dir / "unicode_tables.h").write_text(render_header(version), encoding="utf-8")
    (args.out_dir / "unicode_tables.cpp").write_text(
        render_source(version, white_space, upper, lower), encoding="utf-8"
    )
    summary = []
    for name, mapping in (("upper", upper), ("lower", lower)):
        single, multiple = split_mapping(mapping)
        summary.append(f"{name}: {len(single)} mappings in {len(to_runs(single))} runs, "
                       f"{len(multiple)} special")
    print(f"Unicode {version}: {len(white_space)} white-space ranges; " + "; ".join(summary))


if __name__ == "__main__":
    main()
