"""A client for `salon --automation`, the game's JSON-lines remote control.

Standard library only. It starts the game, sends one command per line and reads one
answer per line (see "Automation protocol" in DESIGN.md), and adds what a test script
wants on top: find an object, tap it, drag one object to another, wait for a
condition within a frame budget, take a screenshot.

    from salon_client import Salon
    with Salon("build/debug/salon", data_dir="/tmp/salon") as game:
        game.wait_until(lambda g: g.position("PlayButton")[1] > -6, max_frames=120)
        game.tap("PlayButton")
        game.wait_for_scene("levelSelection", max_frames=180)

Coordinates are world units (the screen shows x in [-5.625, 5.625], y in [-10, 10]).
"""

import json
import subprocess


class SalonError(Exception):
    """The game answered a command with ok:false; the message is its error."""

    def __init__(self, command, answer):
        super().__init__(f"{answer.get('error', 'error')} (command: {json.dumps(command)})")
        self.command = command
        self.answer = answer


class WaitTimeout(Exception):
    """A condition did not come true within its frame budget."""


class Salon:
    """One game process under automation. Use it as a context manager, or call close()."""

    def __init__(self, binary="salon", scene=None, data_dir=None, seed=None, fps=None,
                 render=False, extra_args=(), stderr=None):
        args = [binary, "--automation"]
        if scene is not None:
            args += ["--scene", scene]
        if data_dir is not None:
            args += ["--data-dir", str(data_dir)]
        if seed is not None:
            args += ["--seed", str(seed)]
        if fps is not None:
            args += ["--fps", str(fps)]
        if render:
            args.append("--render")
        args += list(extra_args)
        # The game's logs go to stderr; pass subprocess.DEVNULL or a file to quiet them.
        self._process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=stderr, text=True, encoding="utf-8")

    # --- The protocol --------------------------------------------------------------

    def send(self, cmd, **arguments):
        """Sends one command and returns its answer; raises SalonError on ok:false."""
        command = {"cmd": cmd, **arguments}
        self._process.stdin.write(json.dumps(command) + "\n")
        self._process.stdin.flush()
        line = self._process.stdout.readline()
        if not line:
            raise EOFError(f"the game ended before answering {json.dumps(command)}")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise SalonError(command, answer)
        return answer

    def load(self, scene):
        return self.send("load", scene=scene)["scene"]

    def step(self, frames=None, seconds=None):
        """Runs frames (or seconds of game time); returns {"frame", "time", "scene"}."""
        if seconds is not None:
            return self.send("step", seconds=seconds)
        return self.send("step", frames=1 if frames is None else frames)

    def scene(self):
        return self.step(0)["scene"]

    def pointer(self, phase, x, y):
        self.send("pointer", phase=phase, x=x, y=y)

    def back(self):
        self.send("key", key="back")

    def click(self, path):
        """Presses and releases the button at `path` on the next frame, and runs that frame."""
        self.send("click", path=path)
        self.step(1)

    def find(self, name=None, tag=None, component=None):
        filters = {k: v for k, v in (("name", name), ("tag", tag), ("component", component)) if v is not None}
        return self.send("find", **filters)["paths"]

    def find_one(self, name=None, tag=None, component=None):
        paths = self.find(name, tag, component)
        if len(paths) != 1:
            raise LookupError(f"expected one object, found {paths}")
        return paths[0]

    def get(self, path):
        answer = self.send("get", path=path)
        return {"object": answer["object"], "components": answer["components"]}

    def fields(self, path, component):
        return self.send("fields", path=path, component=component)["fields"]

    def start(self, path, component, routine):
        self.send("start", path=path, component=component, routine=routine)

    def prefs(self):
        return self.send("prefs")["prefs"]

    def log(self):
        return self.send("log")["lines"]

    def screenshot(self, file):
        """Writes a PNG of the current frame (the game must run with render=True)."""
        return self.send("screenshot", file=str(file))["file"]

    def quit(self):
        self.send("quit")
        return self._process.wait()

    # --- What a tester does with it --------------------------------------------------

    def position(self, path):
        x, y, _ = self.get(path)["object"]["worldPos"]
        return x, y

    def active(self, path):
        return self.get(path)["object"]["activeInTree"]

    def tap(self, path, hold_frames=1):
        """A finger tap on the object at `path`: down where it is, up there a frame later."""
        x, y = self.position(path)
        self.pointer("down", x, y)
        self.step(hold_frames)
        self.pointer("up", x, y)
        self.step(1)

    def drag(self, from_path, to_path, frames=20):
        """Presses the object at `from_path`, moves the finger in a straight line over
        `frames` frames to where `to_path` is, and lets go there."""
        x0, y0 = self.position(from_path)
        x1, y1 = self.position(to_path)
        self.pointer("down", x0, y0)
        self.step(1)
        for i in range(1, frames + 1):
            t = i / frames
            self.pointer("move", x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
            self.step(1)
        self.pointer("up", x1, y1)
        self.step(1)

    def wait_until(self, condition, max_frames=600, frames_per_check=1):
        """Steps until `condition(self)` is true; returns the frames it took. Raises
        WaitTimeout when it is still false after `max_frames`."""
        used = 0
        while not condition(self):
            if used >= max_frames:
                raise WaitTimeout(f"still false after {max_frames} frames")
            n = min(frames_per_check, max_frames - used)
            self.step(n)
            used += n
        return used

    def wait_for_scene(self, scene, max_frames=600):
        return self.wait_until(lambda game: game.scene() == scene, max_frames)

    # --- Lifetime ------------------------------------------------------------------------

    def close(self):
        """Ends the session (end of input) and waits for the game; returns its exit status."""
        if self._process.poll() is None:
            self._process.stdin.close()
            self._process.wait()
        self._process.stdout.close()
        return self._process.returncode

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False
