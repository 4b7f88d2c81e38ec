"""Installs the build into a fresh prefix and plays the installed game from there, away from the build folder.

The installed program must find its assets and fonts in the prefix, reach the shop without an error in the log, and
close cleanly when the desktop asks it to; its desktop entry must start that program and show that icon.
"""

import configparser
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

SHOP_STATE = "Set State ShopState"
TIMEOUT_SECONDS = 90


def install(cmake: str, build: Path, prefix: Path) -> None:
    subprocess.run([cmake, "--install", str(build), "--prefix", str(prefix)], check=True, stdout=subprocess.DEVNULL)


def check_desktop_entry(prefix: Path) -> Path:
    entry_file = prefix / "share/applications/foilbound.desktop"
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(entry_file, encoding="utf-8")
    fields = entry["Desktop Entry"]
    program, icon = Path(fields["Exec"]), Path(fields["Icon"])
    for path in (program, icon):
        if prefix not in path.parents or not path.is_file():
            sys.exit(f"{entry_file} names {path}, which is not a file in {prefix}")
    if not os.access(program, os.X_OK):
        sys.exit(f"{program} cannot be run")
    if fields["Type"] != "Application" or not fields["Categories"].startswith("Game;"):
        sys.exit(f"{entry_file} does not describe a game: {dict(fields)}")
    if not (prefix / "share/icons/hicolor/scalable/apps/foilbound.svg").is_file():
        sys.exit("the scalable icon is missing")
    return program


def play_until_shop(program: Path, folder: Path) -> list[str]:
    """Runs the program until it has entered the shop, then asks it to quit as a window manager would."""
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    environment["SDL_VIDEODRIVER"] = "offscreen"
    environment["SDL_AUDIODRIVER"] = "dummy"
    game = subprocess.Popen([str(program), "--data-dir", str(folder / "data"), "--set", "logLevel=info"],
                            cwd=folder, env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    lines: list[str] = []
    in_shop = threading.Event()

    def read_log() -> None:
        for line in game.stderr:
            lines.append(line.rstrip("\n"))
            if SHOP_STATE in line:
                in_shop.set()

    reader = threading.Thread(target=read_log, daemon=True)
    reader.start()
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while not in_shop.is_set() and game.poll() is None and time.monotonic() < deadline:
        in_shop.wait(0.2)
    if not in_shop.is_set():
        game.kill()
        game.wait()
        reader.join()
        sys.exit("the installed game never reached the shop:\n" + "\n".join(lines[-40:]))
    # A few more frames in the shop, then the quit that closing the window sends.
    time.sleep(2)
    game.send_signal(signal.SIGTERM)
    try:
        status = game.wait(30)
    except subprocess.TimeoutExpired:
        game.kill()
        sys.exit("the installed game did not quit when asked")
    reader.join()
    if status != 0:
        sys.exit(f"the installed game quit with status {status}:\n" + "\n".join(lines[-40:]))
    return lines


def main() -> None:
    cmake, build = sys.argv[1], Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory(prefix="foilbound-install-") as temporary:
        folder = Path(temporary)
        prefix = folder / "prefix"
        install(cmake, build, prefix)
        program = check_desktop_entry(prefix)
        lines = play_until_shop(program, folder)
        assets = prefix / "share/foilbound/assets"
        if f"[info] Assets: {assets}" not in lines:
            sys.exit(f"the installed game did not load its assets from {assets}:\n" + "\n".join(lines[:10]))
        errors = [line for line in lines if line.startswith("[error]")]
        if errors:
            sys.exit("the installed game logged errors:\n" + "\n".join(errors))
        if not any((folder / "data").iterdir()):
            sys.exit("the installed game saved nothing in its data folder")
        print(f"The game installed in {prefix} reached the shop and quit cleanly")


if __name__ == "__main__":
    main()
