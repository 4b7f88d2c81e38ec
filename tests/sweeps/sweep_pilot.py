"""What the sweeps share: a pilot process driven line by line, the saved files read through it, the loop that
kills the game at a frame and leaves its files for the next start to read, and the folder their runs play in."""
import json
import shutil
import subprocess
import tempfile
from pathlib import Path

SEED = "20261229"
SAVES = Path(__file__).resolve().parent.parent / "scenarios" / "saves"

# The ten save files, in the store's own order.
SECTIONS = ["PlayerData.dat", "CollectionData.dat", "MinigamesData.dat", "ShopData.dat", "Settings.dat",
            "TournamentsSave.dat", "TrophyRoad.dat", "GameEvents.dat", "GameTasksSave.dat", "AscensionSave.dat"]


class Pilot:
    """One pilot process driven line by line: every command is followed by `stats`, whose one line tells that the
    command is done and at which frame. The game's log goes to `log` when one is named, else nowhere."""

    def __init__(self, pilot, data, saves=(), kill_at=None, log=None, log_level="error", seed=SEED, options=()):
        command = [pilot, "--data-dir", str(data), "--seed", str(seed), "--set", f"logLevel={log_level}", *options]
        for prepared in saves:
            file, name = prepared.split("=")
            command += ["--prepared-save", f"{file}={SAVES / name}"]
        if kill_at is not None:
            command += ["--kill-at-frame", str(kill_at)]
        self.log = open(log, "a") if log else subprocess.DEVNULL
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log,
                                        text=True)
        self.frame = 0

    def run(self, line):
        """Runs a command and returns its output lines; None once the game has exited (a kill). A failed command
        raises, naming it."""
        try:
            self.process.stdin.write(line + "\nstats\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            return None
        out = []
        while True:
            answer = self.process.stdout.readline()
            if not answer:
                return None
            if answer.startswith('{"frames"'):
                self.frame = json.loads(answer)["frames"]
                return out
            if answer.startswith("line "):
                raise RuntimeError(f"'{line}' failed: {answer.strip()[answer.find(':') + 1:].strip()}")
            out.append(answer.strip())

    def dump(self, file):
        """The whole saved section as it is on disk now."""
        return json.loads(self.run(f"dump {file}")[0])

    def saved(self, file, key, default=None):
        """A top-level saved value; a key the file does not hold yet reads as `default`."""
        return self.dump(file).get(key, default)

    def ended(self):
        """Waits for a killed game to be gone."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.wait()
        if self.log is not subprocess.DEVNULL:
            self.log.close()

    def close(self):
        """Ends a game that was not killed; raises when it failed or logged an error that no command expected."""
        self.process.stdin.close()
        code = self.process.wait()
        rest = self.process.stdout.read()
        if self.log is not subprocess.DEVNULL:
            self.log.close()
        if code != 0:
            raise RuntimeError(f"the pilot failed with {code}: {rest.strip()}")


def play_until_killed(pilot_path, data, lines, kill_at, **options):
    """Plays `lines` in a game that is killed at `kill_at`; returns the frame it had reached when it was killed (or
    finished the lines), leaving its files as the kill found them."""
    pilot = Pilot(pilot_path, data, kill_at=kill_at, **options)
    for line in lines:
        if pilot.run(line) is None:
            break
    pilot.ended()
    return pilot.frame


class SweepFolder:
    """A fresh folder for a sweep's data folders and logs, used as `with SweepFolder(...) as sweep:`. A sweep counts
    its failed runs in `failed`; if any failed, or the sweep itself broke off, the folder is kept for a look and the
    sweep says where, naming what it holds. A sweep that ends clean leaves nothing behind."""

    def __init__(self, prefix, holds):
        self.path = Path(tempfile.mkdtemp(prefix=prefix))
        self.holds = holds
        self.failed = 0

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        if self.failed or error:
            print(f"{self.holds} are kept in {self.path}", flush=True)
        else:
            shutil.rmtree(self.path, ignore_errors=True)

    def status(self):
        """The sweep's exit status: 1 when a run failed."""
        return 1 if self.failed else 0
