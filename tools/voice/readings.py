"""Finds the words that the synthetic voice says otherwise than a pinyin dictionary reads them.

For each line of every `assets/<folder>/voice.yaml`, espeak-ng is given the line as the bake gives it (a reading
written as 字(pin1) replaces its character) and, beside it, the whole line as the dictionary reads it, the line's own
readings kept. Where the two come out as different syllables or tones, one of them is wrong: most often the
synthesiser, which knows few words and says a character next to a written reading as if it stood alone. The dictionary
errs too (长 in 长腿, 得 after a verb), so a difference is a question, not a verdict; those answered already are in
`readings-kept.tsv` and are not listed again. 一 and 不, whose tones the bake sets, are left out, and so are lines that
hold digits, Latin letters or a template.
"""

import argparse
import re
import subprocess
from collections import defaultdict
from pathlib import Path

import yaml
from pypinyin import Style, lazy_pinyin

ROOT = Path(__file__).resolve().parents[2]
KEPT = ROOT / "tools" / "voice" / "readings-kept.tsv"
HAN = re.compile(r"[\u3400-\u9fff]")
PIECE = re.compile(r"([\u3400-\u9fff])(?:\(([a-zü]+[1-5])\))?|(.)", re.S)


def spoken_lines():
    """(folder/id, text) for each line, readings as written."""
    for path in sorted((ROOT / "assets").glob("*/voice.yaml")):
        lines = (yaml.safe_load(path.read_text(encoding="utf-8")) or {}).get("voice") or {}
        for name, line in lines.items():
            text = line.get("text") if isinstance(line, dict) else line
            if isinstance(text, str):
                yield f"{path.parent.name}/{name}", text


def syllables_said(text):
    """The synthesiser's phonemes for each syllable that it says, in order."""
    said = subprocess.run(["espeak-ng", "-v", "cmn-latn-pinyin", "-q", "-x"], input=text, capture_output=True,
                          text=True, check=True).stdout
    return [s.strip() for s in said.replace("\n", " ").split("_|") if s.strip()]


def differences(name, text):
    """(character, dictionary's reading, said, as read, context) for each syllable that the two say differently."""
    pieces = [(m.group(1) or m.group(3), m.group(2)) for m in PIECE.finditer(text)]
    plain = "".join(c for c, _ in pieces)
    if re.search(r"[0-9A-Za-z$]", plain):
        return []
    read = lazy_pinyin(plain, style=Style.TONE3, neutral_tone_with_five=True, errors=lambda rest: list(rest))
    if len(read) != len(pieces):
        return []

    def spaced(syllable):
        return " " + syllable.replace("ü", "v") + " "

    as_baked = "".join(spaced(r) if r else c for c, r in pieces)
    as_read = "".join(spaced(r or p) if HAN.match(c) else c for (c, r), p in zip(pieces, read))
    said, wanted = syllables_said(as_baked), syllables_said(as_read)
    han = [i for i, (c, _) in enumerate(pieces) if HAN.match(c)]
    if not len(said) == len(wanted) == len(han):
        return [("?", "", " ".join(said), " ".join(wanted), plain)]
    found = []
    for n, i in enumerate(han):
        character, reading = pieces[i]
        if character in "一不" or reading or said[n] == wanted[n]:
            continue
        context = "".join(c for c, _ in pieces[max(0, i - 3):i + 4])
        found.append((character, read[i], said[n], wanted[n], context))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--all", action="store_true", help="list those kept as well")
    args = parser.parse_args()

    kept = set()
    if KEPT.exists() and not args.all:
        for row in KEPT.read_text(encoding="utf-8").splitlines():
            if row and not row.startswith("#"):
                character, said, wanted, *_ = row.split("\t")
                kept.add((character, said, wanted))
    groups = defaultdict(list)
    for name, text in spoken_lines():
        for character, reading, said, wanted, context in differences(name, text):
            if (character, said, wanted) in kept:
                continue
            groups[(character, reading, said, wanted)].append(f"{name} {context}")
    for (character, reading, said, wanted), where in sorted(groups.items(), key=lambda g: -len(g[1])):
        print(f"{character} said {said}, the dictionary reads {reading} ({wanted}), {len(where)} times")
        for line in where[:5]:
            print(f"    {line}")
    print(f"{sum(len(w) for w in groups.values())} differences in {len(groups)} kinds")


if __name__ == "__main__":
    main()
