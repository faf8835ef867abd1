# Reads the instruments and then one score, and plans the work for sox. One sox process plays one sound after another,
# so the layers of all notes are dealt into lanes in which none overlap, and the lanes are mixed.

BEGIN {
    tempo = 60; swing = 0.5; room = 25; seed = 1
    headroom = 0.05  # Keeps the sum of all lanes from clipping before it is levelled.
    split("C D E F G A B", letters); split("0 2 4 5 7 9 11", steps)
    for (i in letters) semitones[letters[i]] = steps[i]
}

function fail(message) {
    print FILENAME ":" FNR ": " message > "/dev/stderr"
    failed = 1
    exit 1
}

# Awks differ in their rand(), and a clip must be the same everywhere.
function random() {
    seed = (seed * 16807) % 2147483647
    return seed / 2147483647
}

function hertz(note) {
    if (note !~ /^[A-G][0-8]$/) fail("'" note "' is not a note of C major")
    return 440 * 2 ^ ((semitones[substr(note, 1, 1)] - 9) / 12 + substr(note, 2) - 4)
}

function frameAt(beat,    whole, rest) {
    whole = int(beat); rest = beat - whole
    rest = rest < 0.5 ? rest * 2 * swing : 1 - (1 - rest) * 2 * (1 - swing)
    return int((whole + rest) * 60 / tempo * rate + 0.5)
}

# Turns each {N} into N times the frequency.
function tuned(text, frequency) {
    while (match(text, /[{][0-9.]+[}]/))
        text = substr(text, 1, RSTART - 1) frequency * substr(text, RSTART + 1, RLENGTH - 2) substr(text, RSTART + RLENGTH)
    return text
}

function freeLane(start,    lane) {
    for (lane = 1; lane <= laneCount; lane++) if (laneEnd[lane] <= start) return lane
    return ++laneCount
}

function addLayer(layer, frequency, start, held, loudness,    frames, envelope, lane) {
    if (decay[layer] == "held") {
        frames = held + int(attack[layer] * rate)
        envelope = sprintf("fade h %s %ds %s", attack[layer], frames, attack[layer])
    } else {
        frames = int(decay[layer] * rate)
        envelope = sprintf("fade l 0 %ds %ds fade h %s", frames, frames - 1, attack[layer])
    }
    lane = freeLane(start)
    printf("synth %ds %s %s vol %f pad %ds\n", frames, tuned(source[layer], frequency), envelope,
           headroom * loudness * gain[layer], start - laneEnd[lane]) > (folder "/" lane ".lane")
    laneEnd[lane] = start + frames
}

function addNote(frequency, from, to, loudness,    n) {
    if (!instrument) fail("notes come before any part")
    for (n = 1; n <= layerCount[instrument]; n++)
        addLayer(instrument SUBSEP n, frequency, frameAt(from), frameAt(to) - frameAt(from), loudness)
}

function playWord(word,    pieces, chord, count, n) {
    if (word == "|") {
        if (now % 4) fail("a bar line falls on beat " now % 4)
        return
    }
    if (split(word, pieces, ":") > 1) beats = pieces[2] + 0
    if (beats <= 0) fail("'" word "' has no length")
    count = pieces[1] == "-" ? 0 : split(pieces[1], chord, "+")
    for (n = 1; n <= count; n++) addNote(hertz(chord[n]), now, now + beats, volume)
    now += beats
}

function scatter(count, span, low, high,    n, at, frequency) {
    for (n = 0; n < count; n++) {
        at = now + span * (n + random()) / count
        frequency = low * (high / low) ^ random()
        addNote(frequency, at, at, volume * (0.4 + 0.6 * random()))
    }
    now += span
}

{ sub(/#.*/, "") }
!NF { next }

FNR == NR {
    row = $1 SUBSEP (++layerCount[$1])
    gain[row] = $2; attack[row] = $3; decay[row] = $4
    for (i = 5; i <= NF; i++) source[row] = source[row] " " $i
    next
}

$1 == "tempo" { tempo = $2; next }
$1 == "swing" { swing = $2; next }
$1 == "room" { room = $2; next }
$1 == "level" { level = $2; next }
$1 == "length" || $1 == "loop" { total = $2; loop = $1 == "loop"; next }
$1 == "volume" { volume = $2; next }
$1 == "scatter" { scatter($2, $3, hertz($4), hertz($5)); next }
$1 == "part" {
    if (!($2 in layerCount)) fail("there is no instrument '" $2 "'")
    instrument = $2; volume = $3; now = 0; beats = 1
    next
}
{ for (i = 1; i <= NF; i++) playWord($i) }

END {
    if (failed) exit 1
    if (!laneCount) fail("the score has no notes")
    print room, level + 0, frameAt(total), loop + 0
}
