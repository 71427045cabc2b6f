#!/usr/bin/env python3
"""Splits the baked content into the packages that the page downloads.

    packages.py CONTENT PLAYTEST OUT

Each content file belongs to the package that the bake marked it with: the folder of its source, such as "care/bath".
The files that the start (the first picture, the title and the hub) opens make the first package, with the index, the
fonts and the rigs; the page downloads it before the game starts and the others after, in the order of the scenes
below. What a run opens is found by playing it: PLAYTEST runs it without a display under strace, and the files that it
reads and the sounds that it plays name the packages that must be there before the page lets a scene open. A scene
that was never played waits for every package.

OUT receives packages.json and one NAME.data for each package, its files laid end to end.
"""
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

# The scenes in the order in which a child is likely to reach them from the hub: its bubbles and menu first, then
# what follows them.
SCENES = ["Eat_HandWashing", "Shower", "BrushTeeth", "Diaper", "Wear", "PlayInSide", "PlayOutSide",
          "MiniGame1", "MiniGame2", "MiniGame3", "MiniGame4", "Eat2", "WearShower", "WearSleep", "Sleep",
          "Eat_FruitCut", "EatMakeMilk", "EatMakeChao", "Eat_MakeFruitJuice", "Eat_MakeCereal", "Eat_MakePizza",
          "Eat_MakeHamberger", "Eat_MakeBread"]
BABIES = ["boy_1y", "girl_1y", "boy_3y", "girl_3y"]
FIRST = "first"
# What the start opens, all in the first package.
STARTING_SCENES = ["PreLoading", "Loading", "Home", "Menu"]


def play(playtest, content, commands, arguments=()):
    """The content files that a run of the game opens, and the sounds that it plays."""
    with tempfile.TemporaryDirectory() as scratch:
        trace = os.path.join(scratch, "trace")
        script = "".join(line.replace("SHOT", os.path.join(scratch, "shot.png")) + "\n" for line in commands)
        result = subprocess.run(["strace", "-f", "-qq", "-e", "trace=openat", "-o", trace, playtest, *arguments],
                                input=script, capture_output=True, text=True)
        if result.returncode != 0:
            raise SystemExit(f"playtest {' '.join(arguments)} failed: {result.stderr.strip()}")
        prefix = re.escape(os.path.realpath(content) + "/")
        files = set(re.findall(r'openat\([^"]*"' + prefix + r'([^"]+)", [^)]*\) = \d', open(trace).read()))
    sounds = set()
    for line in result.stdout.splitlines():
        sounds.update(json.loads(line).get("sounds", []))
    return files, sounds


def main(content, playtest, out):
    index = json.load(open(os.path.join(content, "index.json")))
    folder_of_file, file_of_clip, rigs, music = {}, {}, set(), set()
    for entry in index:
        if "file" in entry:
            folder_of_file.setdefault(entry["file"], entry["package"])
        if entry["kind"] == "rig":
            rigs.add(entry["file"])
        if entry["kind"] == "clip" and entry["path"].startswith("Music/"):
            music.add(entry["file"])
        if entry["kind"] == "clip":
            file_of_clip[entry["path"]] = entry["file"]

    def files_of(opened):
        files, sounds = opened
        return {f for f in files if f in folder_of_file} | {file_of_clip[s] for s in sounds if s in file_of_clip}

    # The game as it starts: the loading scene, the title and the hub after the play button, drawn often enough to
    # catch the overlay between them, with two seeds for two sets of clothes, faces and tunes. It has the coarse
    # backgrounds, which stand in for the fine ones until they come.
    def watch(seconds, every=0.25):
        return ["wait {}".format(every), "shot SHOT", "state"] * int(seconds / every)
    start = watch(8) + ["down 650 490", "up"] + watch(10)
    scene = watch(5, 0.5)
    starts = [["--seed", str(seed)] for seed in (1, 2)]
    runs = [start] * len(starts) + [scene] * (len(SCENES) * len(BABIES))
    arguments = starts + [["--scene", name, "--baby", baby] for name in SCENES for baby in BABIES]
    # Kept beside the content, for as long as the content, the game and this step are the same.
    digest = hashlib.sha256(b"".join(open(file, "rb").read()
                                     for file in (os.path.join(content, "index.json"), playtest, __file__)))
    kept = os.path.join(os.path.dirname(os.path.abspath(content)), "web-packages-trace.json")
    try:
        trace = json.load(open(kept))
        opened = [set(files) for files in trace["opened"]] if trace["key"] == digest.hexdigest() else None
    except (OSError, ValueError, KeyError):
        opened = None
    if opened is None:
        with ThreadPoolExecutor(max_workers=max(1, (os.cpu_count() or 2) // 2)) as pool:
            opened = list(pool.map(lambda commands, given: files_of(play(playtest, content, commands, given)), runs,
                                   arguments))
        opened = [set().union(*opened[:len(starts)])] + opened[len(starts):]
        with open(kept + ".new", "w") as file:
            json.dump({"key": digest.hexdigest(), "opened": [sorted(files) for files in opened]}, file)
        os.replace(kept + ".new", kept)

    # The first package holds what the start opened, the index, the fonts, whichever language is chosen, and every rig,
    # as a scene reads a rig whole while it is built, and they are small; the rest of a folder is a package of its own.
    # Music is not in it: each scene picks a tune by chance, the page is silent until its first touch anyway, and the
    # music comes first after it.
    members = {FIRST: []}
    for root, _, names in os.walk(content):
        for name in names:
            path = os.path.relpath(os.path.join(root, name), content)
            first = (path in opened[0] and path not in music) or path in rigs or path not in folder_of_file
            members.setdefault(FIRST if first else folder_of_file[path], []).append(path)
    # A scene needs the packages of every folder that it was seen to read from: its files there, and those that it
    # may read later. The rigs are all in the first package, and every folder extends the baby's.
    needs = {name: [] for name in STARTING_SCENES}
    for (_, name, _, _), found in zip(arguments[len(starts):], opened[1:]):
        folders = {folder_of_file[f] for f in found if f not in rigs}
        needs[name] = sorted(set(needs.get(name, [])) | folders & members.keys() - {FIRST})

    # The rest of what the start read from comes first, then the scenes' packages in the order of the scenes, and
    # what no scene was seen to read last.
    order = [FIRST] + sorted({folder_of_file[f] for f in music} & members.keys())
    order += sorted({folder_of_file[f] for f in opened[0] if f not in rigs} & members.keys() - set(order))
    for name in SCENES:
        order += [p for p in needs.get(name, []) if p not in order]
    order += sorted(p for p in members if p not in order)

    os.makedirs(out, exist_ok=True)
    packages = []
    for name in order:
        file_name = name.replace("/", "-") + ".data"
        entries, at = [], 0
        with open(os.path.join(out, file_name), "wb") as data:
            for path in sorted(members[name]):
                if path == "index.json":
                    # The marks are for this step alone.
                    bytes_ = "[\n{}\n]\n".format(",\n".join(json.dumps({k: v for k, v in entry.items() if k != "package"},
                                                                       separators=(",", ":")) for entry in index))
                    bytes_ = bytes_.encode()
                else:
                    with open(os.path.join(content, path), "rb") as source:
                        bytes_ = source.read()
                data.write(bytes_)
                entries.append([path, at, at + len(bytes_)])
                at += len(bytes_)
        packages.append({"name": name, "file": file_name, "bytes": at, "files": entries})
    with open(os.path.join(out, "packages.json"), "w") as listing:
        json.dump({"folder": "/content", "packages": packages, "scenes": needs}, listing, separators=(",", ":"))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
