# SPDX-License-Identifier: GPL-3.0-or-later
"""brevolt-calc probe and --from against ffprobe, on files that ffmpeg made (make_media.sh): the
facts agree, a split's file cuts land on keyframes, each file the probe cannot read is refused
with one line on standard error and nothing on standard output, and brevolt-calc hands the runs
that read a file to its media reader.

Usage: probe_check.py BREVOLT_CALC BREVOLT_CALC_MEDIA BREVOLT MEDIA_FOLDER
                      [facts|from|refusals|reader]
"""

import json
import math
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import unittest
from fractions import Fraction

program = reader = desktop = media = None

MEDIA = ["xvid.avi", "tracks.mkv", "bframes.mp4", "audio.mp3"]
VIDEO = ["xvid.avi", "tracks.mkv", "bframes.mp4"]


def run(*args, user=None):
    """brevolt-calc in English, as another user where one is named."""
    return subprocess.run([program, *args], capture_output=True, text=True, user=user,
                          env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})


def nobody_reaches(*paths):
    """Whether user nobody may open what the named paths lead to: a build cloned into a folder of
    root's alone (mktemp -d) is out of its reach, and runs as nobody are skipped there."""
    return all(subprocess.run(["test", "-x", p], user=65534).returncode == 0 for p in paths)


# Runs the command named by its arguments and prints its peak memory (KiB), its status and its
# standard output, each from a line.
PEAK_MEMORY = """
import resource, subprocess, sys
done = subprocess.run(sys.argv[1:], capture_output=True, text=True)
sys.stderr.write(done.stderr)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
print(done.returncode)
sys.stdout.write(done.stdout)
"""


def printed(result):
    return result.returncode, result.stdout, result.stderr


def path(name):
    return os.path.join(media, name)


def probe(name):
    result = run("probe", path(name), "--json", "--keyframes")
    assert result.returncode == 0, result.stderr
    return json.loads(result.stdout)


def calc(*args):
    result = run(*args, "--json")
    assert result.returncode in (0, 1), result.stderr
    return json.loads(result.stdout)


_ffprobed = {}


def ffprobe(name):
    """ffprobe's streams and format, and every packet it reads, once a file."""
    if name not in _ffprobed:
        listing = subprocess.run(
            ["ffprobe", "-v", "error", "-count_packets", "-show_streams", "-show_format",
             "-show_entries", "packet=stream_index,pts,dts,duration,flags,pos,size", "-of", "json",
             path(name)], capture_output=True, text=True, check=True)
        _ffprobed[name] = json.loads(listing.stdout)
    return _ffprobed[name]


def streams(name, kind):
    return [s for s in ffprobe(name)["streams"]
            if s["codec_type"] == kind and not s.get("disposition", {}).get("attached_pic")]


def packets(name, stream):
    return [p for p in ffprobe(name)["packets"] if p["stream_index"] == stream["index"]]


def seconds_of(stream, packet_list):
    """The time the packets span, from the first one's start to the last one's end."""
    base = Fraction(stream["time_base"])
    starts = [int(p["pts"]) for p in packet_list if p.get("pts") not in (None, "N/A")]
    ends = [int(p["pts"]) + int(p.get("duration") or 0) for p in packet_list
            if p.get("pts") not in (None, "N/A")]
    return float((max(ends) - min(starts)) * base)


def keyframe_frames(name):
    """ffprobe's keyframes of the video as frame numbers: their time from the first frame, at the
    stream's frame rate."""
    video = streams(name, "video")[0]
    base, rate = Fraction(video["time_base"]), Fraction(video["avg_frame_rate"])
    listed = packets(name, video)
    first = min(int(p["pts"]) for p in listed)
    return sorted({round((int(p["pts"]) - first) * base * rate) for p in listed
                   if "K" in p["flags"]}), listed


class FactsTest(unittest.TestCase):
    def test_the_facts_are_ffprobes(self):
        for name in MEDIA:
            with self.subTest(name):
                ours, theirs = probe(name), ffprobe(name)
                self.assertEqual(ours["size"], int(theirs["format"]["size"]))
                video = streams(name, "video")
                expected = video[0].get("duration") if video else None
                expected = float(expected or theirs["format"]["duration"])
                self.assertAlmostEqual(ours["duration"], expected, delta=0.1)
                self.assertEqual(ours["durationFrom"], "video" if video else "container")
                self.assertEqual(ours["attachments"],
                                 sum(s.get("extradata_size", 0)
                                     for s in streams(name, "attachment")))

    def test_the_video_is_ffprobes(self):
        for name in VIDEO:
            with self.subTest(name):
                ours, theirs = probe(name)["video"], streams(name, "video")[0]
                self.assertEqual(ours["codec"], theirs["codec_name"])
                self.assertEqual((ours["width"], ours["height"]),
                                 (theirs["width"], theirs["height"]))
                self.assertAlmostEqual(ours["frameRate"], float(Fraction(theirs["avg_frame_rate"])),
                                       delta=0.01)
                self.assertEqual(Fraction(ours["frameRateRational"]),
                                 Fraction(theirs["avg_frame_rate"]))
                self.assertEqual(ours["frames"],
                                 int(theirs.get("nb_frames") or theirs["nb_read_packets"]))
                frames, listed = keyframe_frames(name)
                self.assertEqual(ours["keyframeFrames"], frames)
                self.assertEqual(ours["keyframes"], len(frames))
                # Each keyframe starts at its packet, or at the chunk header just before it (AVI).
                starts = sorted(int(p["pos"]) for p in listed if "K" in p["flags"])
                self.assertEqual(len(ours["keyframeBytes"]), len(starts))
                for offset, start in zip(ours["keyframeBytes"], starts):
                    self.assertTrue(0 <= start - offset <= 8, (offset, start))

    def test_the_tracks_are_ffprobes(self):
        for name in MEDIA:
            with self.subTest(name):
                ours = probe(name)
                audio = streams(name, "audio")
                self.assertEqual(len(ours["audio"]), len(audio))
                for track, stream in zip(ours["audio"], audio):
                    listed = packets(name, stream)
                    self.assertEqual(
                        (track["codec"], track["channels"], track["sampleRate"], track["bytes"]),
                        (stream["codec_name"], stream["channels"], int(stream["sample_rate"]),
                         sum(int(p["size"]) for p in listed)))
                    bitrate = float(stream.get("bit_rate") or
                                    sum(int(p["size"]) for p in listed) * 8 /
                                    seconds_of(stream, listed))
                    self.assertAlmostEqual(track["bitrate"], bitrate, delta=bitrate * 0.1)
                subtitles = streams(name, "subtitle")
                self.assertEqual(
                    [(s["codec"], s["bytes"]) for s in ours["subtitles"]],
                    [(s["codec_name"], sum(int(p["size"]) for p in packets(name, s)))
                     for s in subtitles])

    def test_attachments_are_counted_from_their_sizes_without_holding_their_bytes(self):
        """Two attachments of 200 MiB: FFmpeg alone would hold three copies of each, past the
        probe's 1 GiB, and answer with fewer attachment bytes than the file holds."""
        name = "attachments.mkv"
        theirs = sum(int(s["extradata_size"]) for s in ffprobe(name)["streams"]
                     if s["codec_type"] == "attachment")
        measured = subprocess.run(
            [sys.executable, "-c", PEAK_MEMORY, program, "probe", path(name), "--json"],
            capture_output=True, text=True, env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
        peak_kib, status, answer = measured.stdout.split("\n", 2)
        self.assertEqual(int(status), 0, measured.stderr)
        self.assertEqual(json.loads(answer)["attachments"], theirs)
        self.assertEqual(theirs, 2 * 200 << 20)
        # Less than one attachment's bytes: none of them was read into memory.
        self.assertLess(int(peak_kib) * 1024, 200 << 20)

    def test_the_keyframes_are_listed_only_when_asked_for(self):
        plain = json.loads(run("probe", path("xvid.avi"), "--json").stdout)["video"]
        self.assertNotIn("keyframeFrames", plain)
        self.assertNotIn("keyframeBytes", plain)
        self.assertEqual(plain["keyframes"], len(keyframe_frames("xvid.avi")[0]))
        people = run("probe", path("xvid.avi"), "--keyframes")
        self.assertEqual(people.returncode, 0)
        frames = keyframe_frames("xvid.avi")[0]
        video = streams("xvid.avi", "video")[0]
        self.assertIn(f"Frames: {video['nb_frames']}, keyframes: {len(frames)}\n", people.stdout)
        rate = float(Fraction(video["avg_frame_rate"]))
        self.assertIn(f"Keyframe 2: frame {frames[1]} at {frames[1] / rate:.2f} s, from byte ",
                      people.stdout)

    def test_only_the_media_reader_links_ffmpeg(self):
        for binary, linked in ((program, False), (reader, True), (desktop, False)):
            with self.subTest(os.path.basename(binary)):
                libraries = subprocess.run(["ldd", binary], capture_output=True, text=True,
                                           check=True).stdout
                self.assertEqual("libavformat.so" in libraries, linked)


class FromTest(unittest.TestCase):
    def test_each_command_takes_what_the_file_answers(self):
        avi, mkv, mp4 = probe("xvid.avi"), probe("tracks.mkv"), probe("bframes.mp4")

        def interval(facts):
            frames, video = facts["video"]["keyframeFrames"], facts["video"]
            gaps = [b - a for a, b in zip(frames, frames[1:])] + [video["frames"] - frames[-1]]
            return max(1, math.ceil(max(gaps) / round(video["frameRate"])))

        rows = [
            (["video", "--from", path("xvid.avi")],
             {"length": avi["duration"] / 60, "audio": avi["audio"][0]["bitrate"] / 1024}),
            # Two audio tracks answer no one bitrate: the default stays.
            (["video", "--from", path("tracks.mkv")], {"length": mkv["duration"] / 60, "audio": 128}),
            (["audio", "--from", path("bframes.mp4")],
             {"length": mp4["duration"] / 60, "videoSize": mp4["size"] / 1048576}),
            (["hdspace", "--from", path("tracks.mkv")], {"length": mkv["duration"] / 60}),
            (["convert", "--from", path("xvid.avi")],
             {"size": avi["size"] / 1048576, "unit": "MB", "minutes": avi["duration"] / 60}),
            (["convert", "--from", path("xvid.avi"), "--unit", "kb"],
             {"size": avi["size"] / 1024, "unit": "KB"}),
            (["split", "--from", path("xvid.avi"), "--first", "0.5"],
             {"aviSize": avi["size"] / 1048576, "frames": avi["video"]["frames"], "system": "pal",
              "keyframeInterval": interval(avi)}),
            (["split", "--from", path("tracks.mkv"), "--first", "0.5"],
             {"frames": mkv["video"]["frames"], "system": "ntsc-film",
              "keyframeInterval": interval(mkv)}),
            (["split", "--from", path("bframes.mp4"), "--first", "0.3"],
             {"frames": mp4["video"]["frames"], "system": "ntsc",
              "keyframeInterval": interval(mp4)}),
            # What is given wins over what the file answers.
            (["video", "--from", path("xvid.avi"), "--length", "90", "--audio", "64"],
             {"length": 90, "audio": 64}),
            (["split", "--from", path("xvid.avi"), "--first", "0.5", "--frames", "150",
              "--keyframe-interval", "3"], {"frames": 150, "keyframeInterval": 3}),
        ]
        for args, inputs in rows:
            with self.subTest(" ".join(args)):
                given = calc(*args)["inputs"]
                self.assertEqual({key: given[key] for key in inputs}, inputs)

    def test_fit_reads_each_of_several_files_through_the_media_reader(self):
        avi, mkv = probe("xvid.avi"), probe("tracks.mkv")
        fit = calc("fit", "--target", "20MB", "--container", "mkv", "--from", path("xvid.avi"),
                   "--from", path("tracks.mkv"))
        self.assertEqual(fit["inputs"]["files"], 2)
        first, second = fit["sources"]
        self.assertEqual(first["seconds"], avi["duration"])
        self.assertEqual(second["seconds"], mkv["duration"])
        self.assertEqual(first["fps"], avi["video"]["frameRate"])
        # Each track copied as it is, and the subtitles and the attached file kept in Matroska.
        self.assertEqual(first["audioBytes"], avi["audio"][0]["bytes"])
        self.assertEqual(second["audioBytes"], sum(a["bytes"] for a in mkv["audio"]))
        self.assertEqual(second["subtitleBytes"],
                         sum(s["bytes"] for s in mkv["subtitles"]) + mkv["attachments"])
        self.assertAlmostEqual(first["bpp"], second["bpp"], delta=first["bpp"] * 1e-6)

    def test_the_file_cuts_land_on_keyframes_within_their_sizes(self):
        for name in VIDEO:
            facts = probe(name)
            megabytes = facts["size"] / 1048576
            keyframes = sorted(keyframe_frames(name)[0])
            for sizes in ([megabytes / 2], [megabytes * 0.4, megabytes * 0.3]):
                with self.subTest(name, segments=len(sizes) + 1):
                    # A keyframe a second in the formula, so that its cuts leave no segment empty
                    # in files of a few keyframes.
                    args = ["split", "--from", path(name), "--segments", str(len(sizes) + 1),
                            "--keyframe-interval", "1", "--first", str(sizes[0])]
                    if len(sizes) == 2:
                        args += ["--second", str(sizes[1])]
                    split = calc(*args)
                    cuts = split["fileCuts"]
                    self.assertEqual(len(cuts), len(sizes) + 1)
                    self.assertEqual(cuts[0]["frame"], 0)
                    self.assertEqual(sum(c["segmentBytes"] for c in cuts), facts["size"])
                    computed = [split["results"]["firstCut"], split["results"].get("secondCut")]
                    for i, cut in enumerate(cuts[1:]):
                        self.assertIn(cut["frame"], keyframes)
                        self.assertGreater(cut["frame"], cuts[i]["frame"])
                        self.assertAlmostEqual(cut["seconds"],
                                               cut["frame"] / facts["video"]["frameRate"])
                        # At or before the computed cut and within its size, unless no keyframe
                        # is both after the segment's start: then the first one after it.
                        if cut["frame"] != min(k for k in keyframes if k > cuts[i]["frame"]):
                            self.assertLessEqual(cut["frame"], computed[i])
                            self.assertLessEqual(cuts[i]["segmentBytes"], sizes[i] * 1048576)
                    # People read the same cuts after the working.
                    people = run(*args).stdout
                    for i, cut in enumerate(cuts):
                        self.assertIn(f"On the file's keyframes, segment {i + 1} starts at frame "
                                      f"{cut['frame']:,} ({round(cut['seconds'], 2):g} s) and "
                                      f"takes {round(cut['segmentBytes'] / 1048576, 2):g} MB.\n",
                                      people)

    def test_a_file_that_cannot_answer_is_refused(self):
        rows = [
            (["split", "--from", path("webcam.mkv")], "--system"),
            (["split", "--from", path("audio.mp3")], "holds no video"),
            (["video", "--from", path("words.avi")], "is not a media file"),
        ]
        for args, words in rows:
            with self.subTest(" ".join(args)):
                result = run(*args)
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertTrue(result.stderr.startswith(f"brevolt-calc {args[0]}: "))
                self.assertIn(words, result.stderr)
        # Its frame rate is no system's, but the system given stands for it.
        self.assertEqual(run("split", "--from", path("webcam.mkv"), "--system", "ntsc",
                             "--first", "0.1", "--keyframe-interval", "1").returncode, 0)


class RefusalsTest(unittest.TestCase):
    """Each run ends within the test's time limit: a probe that waited on the pipe, or read the
    four gigabytes of zeros through, would not."""

    def test_what_cannot_be_read_is_refused_on_standard_error_only(self):
        os.makedirs(path("folder.avi"), exist_ok=True)
        # Root reads a file whatever its mode: the unreadable one is read as nobody.
        nobody = 65534 if os.geteuid() == 0 else None
        rows = [
            ("words.avi", None, "is not a media file"),
            ("empty.avi", None, "is empty"),
            ("zeros.avi", None, "is not a media file"),
            ("cut.mp4", None, "is not a media file"),
            ("noframes.avi", None, "does not say how long it lasts"),
            ("header.mkv", None, "ends before anything in it can be read, though its header "
                                 "gives it 6"),
            ("folder.avi", None, "is a folder"),
            ("pipe.avi", None, "is a pipe"),
            ("/dev/null", None, "is a device"),
            ("missing.avi", None, "cannot be read: No such file or directory"),
            ("unreadable.avi", nobody, "cannot be read: Permission denied"),
        ]
        for name, user, words in rows:
            for command in (["probe", path(name)], ["video", "--from", path(name)]):
                with self.subTest(name, command=command[0]):
                    if user is not None and not nobody_reaches(program, media):
                        self.skipTest("nobody cannot reach the build")
                    result = run(*command, user=user)
                    self.assertEqual((result.returncode, result.stdout), (2, ""))
                    self.assertTrue(result.stderr.startswith(
                        f"brevolt-calc {command[0]}: '{path(name)}' {words}"), result.stderr)
                    self.assertEqual(result.stderr.count("\n"), 1, result.stderr)

    def test_a_file_that_names_other_files_or_addresses_opens_nothing_else(self):
        """Each file names a file beside it or an address: strace sees the probe open the named
        file alone and no socket, and the probe refuses it."""
        rows = [
            ("concat.mkv", "an ffconcat list of holiday.mp4"),
            ("playlist.mkv", "an HLS playlist of holiday.mp4"),
            ("rtp.mkv", "a session description of an RTP stream on 127.0.0.1"),
            ("multicast.mkv", "a session description of a multicast group"),
        ]
        for name, what in rows:
            with self.subTest(name, holds=what), tempfile.TemporaryDirectory() as folder:
                trace = os.path.join(folder, "trace")
                result = subprocess.run(
                    ["strace", "-f", "-qq", "-o", trace,
                     "-e", "trace=socket,bind,connect,open,openat,openat2",
                     program, "probe", name, "--json"],
                    capture_output=True, text=True, cwd=media,
                    # LeakSanitizer cannot run under a tracer; the other runs check for leaks.
                    env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin",
                         "ASAN_OPTIONS": "detect_leaks=0"})
                with open(trace) as calls:
                    traced = calls.read()
                self.assertEqual((result.returncode, result.stdout), (2, ""))
                self.assertIn(f"'{name}' is not a media file", result.stderr)
                self.assertEqual(re.findall(r"\b(?:socket|bind|connect)\(.*", traced), [])
                opened = re.findall(r'\bopen(?:at2?)?\((?:AT_FDCWD, )?"([^"]*)"', traced)
                beside = [p for p in opened
                          if not os.path.isabs(p) or p.startswith(os.path.abspath(media))]
                self.assertEqual(beside, [name])

    def test_the_arguments_are_refused_as_the_other_commands_refuse_theirs(self):
        avi = path("xvid.avi")
        rows = [
            (["probe"], "brevolt-calc probe: probe needs the file to read"),
            (["probe", avi, avi], f"brevolt-calc probe: probe reads one file, and '{avi}' is a "
                                  "second"),
            (["probe", avi, "--values"], "brevolt-calc probe: unknown option '--values'; the "
                                         "options are --keyframes --json --help"),
            (["probe", avi, "--json=yes"], "brevolt-calc probe: --json takes no value"),
            (["probe", avi, "--json", "--json"], "brevolt-calc probe: --json is given twice"),
            (["video", "--from"], "brevolt-calc video: --from needs FILE"),
            (["audio", "--from", avi, "--from=" + avi], "brevolt-calc audio: --from is given twice"),
            (["hdspace", "--from", path("noframes.avi"), "--length", "90"],
             f"brevolt-calc hdspace: '{path('noframes.avi')}' does not say how long it lasts: none "
             "of its streams has a duration"),
        ]
        for args, message in rows:
            with self.subTest(" ".join(args)):
                result = run(*args)
                self.assertEqual((result.returncode, result.stdout, result.stderr),
                                 (2, "", message + "\n"))
        help_text = run("probe", "--help")
        self.assertEqual((help_text.returncode, help_text.stderr), (0, ""))
        self.assertTrue(help_text.stdout.startswith("Usage: brevolt-calc probe FILE [OPTIONS]\n"))
        self.assertEqual(run("help", "probe").stdout, help_text.stdout)
        # A file named like an option follows --.
        self.assertEqual(run("probe", "--", "--json").stderr,
                         "brevolt-calc probe: '--json' cannot be read: No such file or directory\n")

    def test_a_cut_file_gives_what_it_holds_with_a_warning(self):
        for cut, whole in (("cut.mkv", "tracks.mkv"), ("cut.avi", "xvid.avi")):
            with self.subTest(cut):
                result = run("probe", path(cut), "--json")
                self.assertEqual(result.returncode, 0)
                facts, full = json.loads(result.stdout), probe(whole)
                self.assertRegex(result.stderr,
                                 rf"^brevolt-calc probe: '{path(cut)}' ends after [0-9.]+ of its "
                                 r"[0-9.]+ s: the facts shown are those of what it holds\n$")
                self.assertLess(facts["duration"], full["duration"] * 0.75)
                self.assertLess(facts["video"]["frames"], full["video"]["frames"])
                # What it holds is what ffprobe reads of it.
                self.assertEqual(facts["video"]["frames"],
                                 int(streams(cut, "video")[0]["nb_read_packets"]))


class MediaReaderTest(unittest.TestCase):
    """brevolt-calc, which links no FFmpeg, replaces itself with brevolt-calc-media for a run that
    reads a file, and refuses the file where that is missing."""

    READING = [["probe", "xvid.avi", "--json", "--keyframes"], ["split", "--from", "xvid.avi"],
               ["video", "--from", "tracks.mkv", "--json"], ["probe", "words.avi"]]

    def command(self, args):
        return [path(arg) if arg.endswith((".avi", ".mkv")) else arg for arg in args]

    def test_a_run_that_reads_a_file_is_the_media_readers(self):
        for args in self.READING:
            with self.subTest(" ".join(args)):
                ours = run(*self.command(args))
                theirs = subprocess.run([reader, *self.command(args)], capture_output=True,
                                        text=True, env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
                self.assertEqual(printed(ours), printed(theirs))

    def test_the_media_reader_runs_in_the_process_started(self):
        # With no process left to its user, a run that started another one would fail; the
        # windows' limits and their wait are on the process they started. Root's count is not
        # limited: the run is nobody's there.
        def no_new_process():
            resource.setrlimit(resource.RLIMIT_NPROC, (0, 0))

        user = 65534 if os.geteuid() == 0 else None
        if user is not None and not nobody_reaches(program, media):
            self.skipTest("nobody cannot reach the build")
        forks = subprocess.run(["sh", "-c", "/bin/true & wait"], capture_output=True, user=user,
                               preexec_fn=no_new_process)
        self.assertNotEqual(forks.returncode, 0, "the limit does not hold")
        # A sanitizer build's leak check starts a task of its own at the end: it is left out.
        env = {"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin", "ASAN_OPTIONS": "detect_leaks=0"}
        for args in self.READING[:3]:
            with self.subTest(" ".join(args)):
                result = subprocess.run([program, *self.command(args)], capture_output=True,
                                        text=True, user=user, preexec_fn=no_new_process, env=env)
                self.assertIn(result.returncode, (0, 1), result.stderr)
                self.assertEqual(result.stdout, run(*self.command(args)).stdout)

    def test_it_reads_the_files_in_the_users_language(self):
        german = {"LANG": "de_DE.UTF-8", "LANGUAGE": "de", "PATH": "/usr/bin:/bin"}
        facts = probe("xvid.avi")
        given = ["video", "--length", repr(facts["duration"] / 60),
                 "--audio", repr(facts["audio"][0]["bitrate"] / 1024)]
        read = subprocess.run([program, "video", "--from", path("xvid.avi")],
                              capture_output=True, text=True, env=german)
        typed = subprocess.run([program, *given], capture_output=True, text=True, env=german)
        self.assertEqual((read.returncode, read.stderr), (0, ""))
        self.assertEqual(read.stdout, typed.stdout)
        self.assertNotEqual(read.stdout, run(*given).stdout, "the working is not translated")

    def test_without_the_media_reader_only_a_run_that_reads_a_file_is_refused(self):
        with tempfile.TemporaryDirectory() as prefix:
            os.mkdir(os.path.join(prefix, "bin"))
            alone = shutil.copy(program, os.path.join(prefix, "bin"))
            missing = os.path.join(prefix, "libexec", "brevolt", "brevolt-calc-media")
            env = {"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"}
            for args in self.READING:
                with self.subTest(" ".join(args)):
                    result = subprocess.run([alone, *self.command(args)], capture_output=True,
                                            text=True, env=env)
                    self.assertEqual(
                        (result.returncode, result.stdout, result.stderr),
                        (2, "", f"brevolt-calc {args[0]}: reading media files needs '{missing}', "
                                "which cannot be started: No such file or directory\n"))
            for args in (["video", "--value"], ["probe", "--help"], ["split", "--json"]):
                with self.subTest(" ".join(args)):
                    alike = subprocess.run([alone, *args], capture_output=True, text=True, env=env)
                    self.assertEqual(printed(alike), printed(run(*args)))


if __name__ == "__main__":
    if len(sys.argv) not in (5, 6):
        sys.exit(__doc__)
    program, reader, desktop, media = sys.argv[1:5]
    cases = {"facts": FactsTest, "from": FromTest, "refusals": RefusalsTest,
             "reader": MediaReaderTest}
    chosen = [cases[sys.argv[5]]] if len(sys.argv) == 6 else list(cases.values())
    suite = unittest.TestSuite(unittest.defaultTestLoader.loadTestsFromTestCase(c) for c in chosen)
    sys.exit(not unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful())
