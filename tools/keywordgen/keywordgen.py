#!/usr/bin/env python3
"""Writes the fixed keyword table (keywordtable.h, keywordtable.cpp) and the named keyword ids
(keywords.h) from a keyword listing.

Run by hand when the listing changes; the build never runs it, the output is committed. The
listing is keywords.txt beside this tool; a test writes the output again from it and finds the
committed files unchanged.

    keywordgen.py [LISTING] [--out-dir DIR]

The listing holds lines of the form

    - 11: "id"
    - 21 to 30: "idtype", "machineid", ...
    - 191 to 200: "orientation", "checkbox", "checkboxType", (empty text), ...

Other lines are ignored. The ids decide, not the order or the repetition of lines: a line
repeated word for word is dropped, lines out of order are sorted by id, and a range given
twice with the same texts is merged. Anything that cannot be settled by the ids (a range
whose text count does not match, one id with two texts, a missing id) stops the tool.

The table it writes must obey the rules the binary token stream relies on: record 0 is
id 11, records 1.. are ids 21 to 1007 with no gap, id 194 alone has an empty text, and the
other texts are ASCII letters, digits and underscores, unique without regard to case.

Every keyword but the empty one gets a name in keywords.h, _KEYWORD_ + its text in upper
case + _ ("royal_marriage" is _KEYWORD_ROYAL_MARRIAGE_): the texts are unique without regard
to case, so the names are unique too. Readers switch on these names, never on numbers.
"""

import argparse
import os
import re
import sys

FIRST_ID = 11
RUN_FIRST_ID = 21
LAST_ID = 1007
EMPTY_TEXT_ID = 194
TABLE_SIZE = 1 + (LAST_ID - RUN_FIRST_ID + 1)
MAX_TEXT_LENGTH = 255  # a token text holds at most 255 characters

LINE_RE = re.compile(r'^-\s+(\d+)(?:\s+to\s+(\d+))?\s*:\s*(.*?)\s*$')
ITEM_RE = re.compile(r'\s*(?:"([^"]*)"|\((empty text)\))\s*(?:,|$)')
TEXT_RE = re.compile(r'^[A-Za-z0-9_]+$')

class ListingError(Exception):
    pass

def parse_items(body, where):
    """Splits what follows the colon into texts; "(empty text)" gives the empty string."""
    items = []
    pos = 0
    while pos < len(body):
        m = ITEM_RE.match(body, pos)
        if not m or m.end() == pos:
            raise ListingError(f'{where}: cannot read the texts from column {pos + 1}: {body[pos:]!r}')
        items.append('' if m.group(2) else m.group(1))
        pos = m.end()
    return items

def read_listing(path):
    """Returns {id: text} and the list of notes on what was settled on the way."""
    notes = []
    entries = {}        # id -> (text, line number)
    seen_lines = {}     # exact line text -> first line number
    highest = -1        # highest id read so far
    with open(path, encoding='ascii') as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip('\r\n')
            m = LINE_RE.match(line)
            if not m:
                continue
            where = f'{path}:{number}'
            first = int(m.group(1))
            last = int(m.group(2)) if m.group(2) else first
            if last < first:
                raise ListingError(f'{where}: range {first} to {last} runs backwards')
            key = line.strip()
            if key in seen_lines:
                notes.append(f'{where}: repeats line {seen_lines[key]} word for word; dropped')
                continue
            seen_lines[key] = number
            items = parse_items(m.group(3), where)
            # Harmless, since the ids decide, but worth knowing about.
            if first <= highest:
                notes.append(f'{where}: range {first} to {last} comes after id {highest}; placed by id')
            highest = max(highest, last)
            if len(items) != last - first + 1:
                raise ListingError(f'{where}: range {first} to {last} needs {last - first + 1} texts, '
                                   f'the line has {len(items)}')
            for offset, text in enumerate(items):
                kid = first + offset
                if kid in entries:
                    old_text, old_line = entries[kid]
                    if old_text != text:
                        raise ListingError(f'{where}: id {kid} is {text!r} here but {old_text!r} '
                                           f'at line {old_line}')
                    notes.append(f'{where}: id {kid} ({text!r}) also at line {old_line}; merged')
                    continue
                entries[kid] = (text, number)
    return {kid: text for kid, (text, _) in entries.items()}, notes

def check_table(entries):
    """Turns {id: text} into the ordered table, or raises on a broken rule."""
    expected = [FIRST_ID] + list(range(RUN_FIRST_ID, LAST_ID + 1))
    missing = sorted(set(expected) - set(entries))
    extra = sorted(set(entries) - set(expected))
    if missing:
        raise ListingError(f'ids missing from the listing: {compress(missing)}')
    if extra:
        raise ListingError(f'ids outside {FIRST_ID} and {RUN_FIRST_ID} to {LAST_ID}: {compress(extra)}')
    table = [(kid, entries[kid]) for kid in expected]
    assert len(table) == TABLE_SIZE
    folded = {}
    for kid, text in table:
        if kid == EMPTY_TEXT_ID:
            if text:
                raise ListingError(f'id {EMPTY_TEXT_ID} must have an empty text, has {text!r}')
            continue
        if not text:
            raise ListingError(f'id {kid} has an empty text; only id {EMPTY_TEXT_ID} may')
        if not TEXT_RE.match(text):
            raise ListingError(f'id {kid}: {text!r} holds a character other than a letter, digit or underscore')
        if len(text) > MAX_TEXT_LENGTH:
            raise ListingError(f'id {kid}: text longer than {MAX_TEXT_LENGTH} characters')
        low = text.lower()
        if low in folded:
            other_id, other_text = folded[low]
            raise ListingError(f'id {kid} ({text!r}) equals id {other_id} ({other_text!r}) without regard to case')
        folded[low] = (kid, text)
    return table

def compress(ids):
    """Writes a sorted id list as runs: 5, 7 to 9."""
    runs = []
    for kid in ids:
        if runs and runs[-1][1] == kid - 1:
            runs[-1][1] = kid
        else:
            runs.append([kid, kid])
    return ', '.join(str(a) if a == b else f'{a} to {b}' for a, b in runs)

BANNER = '// Generated by tools/keywordgen/keywordgen.py from a keyword listing. Do not edit by hand:\n' \
         '// change the listing and run the tool again.\n'

HEADER = BANNER + '''//
// The fixed keyword table: every static script keyword id with its text, in table order.
// Record 0 is id 11 ("id"); record i from 1 on is id i + 20, so the last is id 1007. Id 194
// is the one record with an empty text (no word can produce it, only the binary form).
// The other texts are ASCII letters, digits and underscores, unique without regard to case.
// The ids travel in the binary token stream, so they never change once released.
// Plain constant data, initialised at compile time: safe to read from any static
// initialiser, and nothing writes it.
#pragma once

#include <cstdint>

struct SKeywordRecord
{
    std::uint32_t _iId;     // keyword id
    const char* _pText;     // zero-terminated text; never null, empty for id 194 only
};

constexpr int KEYWORD_TABLE_SIZE = %(size)d;

extern const SKeywordRecord g_aKeywordTable[KEYWORD_TABLE_SIZE];
'''

NAMES_HEAD = BANNER + '''//
// The named ids of the fixed keyword table: _KEYWORD_ + the keyword's text in upper case + _,
// for every keyword but id 194 (whose text is empty). Readers and writers switch on these
// names; the ids travel in the binary token stream, so a name's value never changes.
#pragma once

#include <cstdint>

enum EKeyword : std::uint32_t
{
'''

NAMES_TAIL = '};\n'

def keyword_name(text):
    """The name of a keyword's id in keywords.h."""
    return f'_KEYWORD_{text.upper()}_'

SOURCE_HEAD = BANNER + '''
#include "foundation/keywordtable.h"

// constinit: the table must never need a constructor at start-up.
constinit const SKeywordRecord g_aKeywordTable[KEYWORD_TABLE_SIZE] = {
'''

SOURCE_TAIL = '};\n'

def write_if_changed(path, text):
    old = None
    if os.path.exists(path):
        with open(path, encoding='ascii', newline='') as f:
            old = f.read()
    if old == text:
        return False
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='ascii', newline='\n') as f:
        f.write(text)
    os.replace(tmp, path)
    return True

def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_out = os.path.normpath(os.path.join(here, '..', '..', 'quendravellib', 'foundation'))
    parser = argparse.ArgumentParser(description='Write the fixed keyword table and its named ids from a keyword listing.')
    parser.add_argument('listing', nargs='?', default=os.path.join(here, 'keywords.txt'),
                        help='file holding the "- N to M: ..." lines (default: %(default)s)')
    parser.add_argument('--out-dir', default=default_out,
                        help='folder for keywordtable.h, keywordtable.cpp and keywords.h (default: %(default)s)')
    args = parser.parse_args()

    try:
        entries, notes = read_listing(args.listing)
        table = check_table(entries)
    except (ListingError, OSError, UnicodeDecodeError) as error:
        print(f'keywordgen: {error}', file=sys.stderr)
        return 1
    for note in notes:
        print(f'keywordgen: note: {note}', file=sys.stderr)

    header = HEADER % {'size': len(table)}
    source = SOURCE_HEAD + ''.join(f'    {{ {kid}, "{text}" }},\n' for kid, text in table) + SOURCE_TAIL
    names = NAMES_HEAD + ''.join(f'    {keyword_name(text)} = {kid},\n' for kid, text in table if text) + NAMES_TAIL
    for name, text in (('keywordtable.h', header), ('keywordtable.cpp', source), ('keywords.h', names)):
        path = os.path.join(args.out_dir, name)
        changed = write_if_changed(path, text)
        print(f'keywordgen: {path}: {"written" if changed else "unchanged"}')
    print(f'keywordgen: {len(table)} records, ids {table[0][0]} and {table[1][0]} to {table[-1][0]}')
    return 0

if __name__ == '__main__':
    sys.exit(main())
