"""What the test scripts that play the real game through the driver and read its display tree share.
A script in a folder below this one imports it after putting this folder on its path."""
import json
import subprocess
import tempfile


def play(driver, commands, *options):
    """Plays the driver commands (one a line) on a fresh save folder; the finished process."""
    with tempfile.TemporaryDirectory() as save:
        return subprocess.run([driver, "--save-dir", save, *options], input=commands, capture_output=True,
                              text=True)


def failure(where, out):
    """The fault line of a driver that failed, or None."""
    return f"{where}: the driver failed: {out.stderr.strip()[-300:]}" if out.returncode != 0 else None


def trees(stdout):
    """The visible trees that the script's `tree` commands answered, in order."""
    answers = (json.loads(line) for line in stdout.splitlines() if line.strip())
    return [a["tree"] for a in answers if "tree" in a]


def find(node, name):
    """Every node of the tree below `node`, itself included, with that display name."""
    if node.get("name") == name:
        yield node
    for c in node.get("children", []):
        yield from find(c, name)


def stage_size(size):
    """The stage's width and height in points on a screen of "WxH" pixels."""
    w, h = map(int, size.split("x"))
    scale = min(w / 960, h / 640)
    return w / scale, h / scale
