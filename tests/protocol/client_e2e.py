"""The game driven by tools/salon_client.py, as a tester outside the team would: through
the menus by taps, a drag that must not count as a tap, a screenshot, and a clean quit.

    python3 tests/protocol/client_e2e.py path/to/salon
Exits 0 when every check holds; prints what failed otherwise.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from salon_client import Salon, SalonError  # noqa: E402


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def main(binary):
    with tempfile.TemporaryDirectory() as data:
        with Salon(binary, data_dir=data, render=True, stderr=subprocess.DEVNULL) as game:
            # The play button glides up into place; tap it once it is on screen.
            game.wait_until(lambda g: g.position("PlayButton")[1] > -6, max_frames=120)
            game.tap("PlayButton")
            game.wait_for_scene("levelSelection", max_frames=180)

            game.tap(game.find_one(name="GirlButton"))
            game.wait_for_scene("girlSelection", max_frames=30)
            game.step(10)
            game.tap("Girls/1")
            game.wait_until(lambda g: g.prefs().get("girlSelected") == 1, max_frames=30)
            check(game.active("NextButton"), "choosing a girl wakes the go button")

            # A press that slides off a button and lets go elsewhere is no tap.
            game.drag("Girls/2", "Girls/3")
            check(game.prefs()["girlSelected"] == 1, "a drag between girls chooses none of them")

            shot = os.path.join(data, "girls.png")
            try:
                game.screenshot(shot)
                with open(shot, "rb") as f:
                    check(f.read(8)[1:4] == b"PNG", "the screenshot is a PNG")
            except SalonError as e:
                check("not available" in str(e), f"screenshot: {e}")

            try:
                game.get("Girls/9")
                check(False, "a bad path is an error")
            except SalonError as e:
                check("has no child" in str(e), f"the error names the path: {e}")

            game.click("NextButton")
            game.wait_for_scene("levelSelection", max_frames=5)
            check(game.quit() == 0, "quit ends the game with status 0")
    print("client end-to-end: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
