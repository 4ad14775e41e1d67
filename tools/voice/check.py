"""Hears every spoken line of the book with a speech recogniser and writes how much of each it recovered.

Each line is taken as the pack has it (the bake's `--speak`), transcribed, and compared with its text, readings and
punctuation removed and numerals and traditional forms normalised. The report lists every line with its character
error rate, worst first, under a summary of the whole script.
"""

import argparse
import hashlib
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
READING = re.compile(r"\(([a-zü]+)([1-5])\)")
HAN = re.compile(r"[\u3400-\u9fff]")
CACHE = ROOT / "tools" / "voice" / ".cache" / "heard.json"


def without_readings(text):
    return READING.sub("", text)


def normalised(text, to_simplified):
    """The characters to compare: Han characters and letters, simplified, numerals written out in Chinese."""
    import cn2an

    text = to_simplified(without_readings(text))
    text = re.sub(r"\d+(\.\d+)?", lambda m: cn2an.an2cn(m.group(0)), text)
    return "".join(c for c in text if HAN.match(c) or c.isalpha()).lower()


def edits(a, b):
    """The Levenshtein distance between two strings."""
    row = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        previous, row[0] = row[0], i
        for j, cb in enumerate(b, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (ca != cb))
    return row[-1]


def spoken_lines(bake, out):
    """Has the bake write each line as the pack has it; returns (name, seconds, limit, speaker, text) for each."""
    listing = subprocess.run([str(bake), "--assets", str(ROOT / "assets"), "--speak", str(out)],
                             check=True, capture_output=True, text=True).stdout
    lines = []
    for row in listing.splitlines():
        name, seconds, limit, speaker, text = row.split("\t")
        lines.append((name, float(seconds.split()[0]), None if limit == "-" else float(limit.split()[1]), speaker, text))
    return lines


def decoded(opus):
    wav = subprocess.run(["opusdec", "--quiet", "--rate", "16000", "--force-wav", str(opus), "-"],
                         check=True, capture_output=True).stdout
    # 16-bit mono after the header's "data" chunk name and its length.
    start = wav.index(b"data") + 8
    return np.frombuffer(wav[start:start + (len(wav) - start) // 2 * 2], dtype="<i2").astype(np.float32) / 32768.0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bake", default=ROOT / "build" / "bin" / "lumo-bake", type=Path)
    parser.add_argument("--model", default="openai/whisper-base")
    parser.add_argument("--report", default=ROOT / "tools" / "voice" / "report.tsv", type=Path)
    parser.add_argument("--only", help="a folder, or folder/id, to hear alone (the report is then not written)")
    parser.add_argument("--threads", type=int, default=2)
    parser.add_argument("--batch", type=int, default=8)
    args = parser.parse_args()

    import opencc
    import torch
    from transformers import WhisperForConditionalGeneration, WhisperProcessor

    torch.manual_seed(0)
    torch.set_num_threads(args.threads)
    to_simplified = opencc.OpenCC("t2s").convert
    processor = WhisperProcessor.from_pretrained(args.model)
    model = WhisperForConditionalGeneration.from_pretrained(args.model).eval()

    # What has been heard is kept by the recording's bytes, so that a run after a change hears only what changed.
    heard_before = {}
    if CACHE.exists():
        heard_before = json.loads(CACHE.read_text(encoding="utf-8"))
    rows = []
    with tempfile.TemporaryDirectory() as temp:
        lines = spoken_lines(args.bake, Path(temp))
        if args.only:
            lines = [l for l in lines if l[0] == args.only or l[0].split("/")[0] == args.only]
        keys = {}
        for name, *_ in lines:
            data = (Path(temp) / f"{name}.opus").read_bytes()
            keys[name] = args.model + " " + hashlib.sha256(data).hexdigest()
        unheard = [l for l in lines if keys[l[0]] not in heard_before]
        for start in range(0, len(unheard), args.batch):
            batch = unheard[start:start + args.batch]
            audio = [decoded(Path(temp) / f"{name}.opus") for name, *_ in batch]
            features = processor(audio, sampling_rate=16000, return_tensors="pt").input_features
            # Room for every character of the longest line twice over, so that a recogniser caught in a loop stops.
            longest = max(len(text) for *_, text in batch)
            with torch.no_grad():
                ids = model.generate(features, language="zh", task="transcribe", num_beams=1, do_sample=False,
                                     max_new_tokens=2 * longest + 8)
            for (name, *_), heard in zip(batch, processor.batch_decode(ids, skip_special_tokens=True)):
                heard_before[keys[name]] = heard.strip()
            CACHE.parent.mkdir(exist_ok=True)
            CACHE.write_text(json.dumps(heard_before, ensure_ascii=False), encoding="utf-8")
            print(f"{min(start + args.batch, len(unheard))} of {len(unheard)} heard", file=sys.stderr)
    for name, seconds, limit, speaker, text in lines:
        heard = heard_before[keys[name]]
        reference, hypothesis = normalised(text, to_simplified), normalised(heard, to_simplified)
        wrong = min(edits(reference, hypothesis), len(reference))
        rows.append((wrong / max(1, len(reference)), name, speaker, len(reference), wrong, seconds, limit, text, heard))

    characters = sum(r[3] for r in rows)
    wrong = sum(r[4] for r in rows)
    recovered = 1 - wrong / max(1, characters)
    long_below = [r for r in rows if r[3] >= 4 and r[0] > 0.2]
    above = [r for r in rows if r[0] > 0.1]
    summary = [f"# model\t{args.model}", f"# lines\t{len(rows)}", f"# characters\t{characters}",
               f"# recovered\t{recovered:.4f}", f"# lines above 10% error\t{len(above)}",
               f"# lines of four characters or more below 80%\t{len(long_below)}"]
    for speaker in sorted({r[2] for r in rows}):
        own = [r for r in rows if r[2] == speaker]
        share = 1 - sum(r[4] for r in own) / max(1, sum(r[3] for r in own))
        summary.append(f"# recovered of {speaker}\t{share:.4f} over {len(own)} lines")
    print("\n".join(summary))
    if args.only:
        for r in sorted(rows, key=lambda r: (-r[0], r[1])):
            print(f"{r[0]:.2f}\t{r[1]}\t{r[7]}\t{r[8]}")
        return
    with open(args.report, "w", encoding="utf-8") as out:
        out.write("\n".join(summary) + "\n")
        out.write("error\tline\tspeaker\tcharacters\tseconds\tlimit\ttext\theard\n")
        for r in sorted(rows, key=lambda r: (-r[0], r[1])):
            out.write(f"{r[0]:.3f}\t{r[1]}\t{r[2]}\t{r[3]}\t{r[5]:.2f}\t{r[6] or '-'}\t{r[7]}\t{r[8]}\n")


if __name__ == "__main__":
    main()
