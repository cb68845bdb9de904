// node canboat.js PROGRAM PEERS: quorvane-nmea against canboat's JavaScript decoder, both ways.
// Frames made by canboatjs, in the RAW form of the gateways and as candump -L writes them, are
// read by quorvane-nmea: its CSV must show the values canboatjs was given, and the same row as
// the same instruments sent as NMEA 0183 sentences. The wind data frames quorvane-nmea writes
// after them are read back by canboatjs: the true wind and the ground wind of its own CSV.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

const [program, peers] = process.argv.slice(2);
const unreachable = path.join(peers, 'unreachable');
if (fs.existsSync(unreachable)) {
  console.log('SKIP: ' + fs.readFileSync(unreachable, 'utf8').trim());
  process.exit(77);
}
const canboat = require(path.resolve(peers, 'node_modules', '@canboat', 'canboatjs'));
const parser = new canboat.FromPgn({});

const KNOT = 1852 / 3600;
const degrees = (radians) => (radians * 180) / Math.PI;
let failures = 0;
function fail(message) {
  console.log('FAIL: ' + message);
  ++failures;
}

// The sentence with its checksum.
function sentence(body) {
  let sum = 0;
  for (const c of body) sum ^= c.charCodeAt(0);
  return '$' + body + '*' + sum.toString(16).toUpperCase().padStart(2, '0');
}

// The frame canboatjs makes of a message, in either text form, at a second of the log.
function frameLine(message, form, second) {
  const [raw] = canboat.pgnToYdgwRawFormat({ prio: 2, src: 5, dst: 255, ...message });
  const [id, ...bytes] = raw.toUpperCase().split(' ');
  if (form === 'raw') {
    const time = new Date(Date.UTC(2026, 5, 1, 10, 0, second, 250)).toISOString().slice(11, 23);
    return `${time} R ${id} ${bytes.join(' ')}`;
  }
  return `(${1780308000 + second}.250000) can0 ${id}#${bytes.join('')}`;
}

function run(args, lines) {
  const done = childProcess.spawnSync(program, args, { input: lines.join('\r\n') + '\r\n' });
  if (done.status !== 0) fail(`quorvane-nmea ${args.join(' ')}: exit status ${done.status}`);
  return { out: done.stdout.toString(), err: done.stderr.toString() };
}

// The rows of quorvane-nmea's CSV, each an object by column.
function csvRows(lines) {
  const [header, ...rows] = run(['--format', 'csv'], lines).out.trim().split('\n');
  const names = header.split(',');
  return rows.map((row) => Object.fromEntries(row.split(',').map((v, i) => [names[i], v])));
}

// A number of the CSV is the one wanted to its last decimal, give or take one, and half the
// resolution of a frame's field when the number has been through one.
function near(got, wanted, what, resolution = 0) {
  const decimals = (got.split('.')[1] || '').length;
  if (got === '' || Math.abs(Number(got) - wanted) > 1.01 * 10 ** -decimals + resolution / 2)
    fail(`${what}: '${got}', expected ${wanted}`);
}

const wind = (speed, angle, reference = 'Apparent') => ({
  pgn: 130306, fields: { sid: 1, windSpeed: speed, windAngle: angle, reference } });
const water = (speed) => ({ pgn: 128259, fields: { sid: 1, speedWaterReferenced: speed } });
const heading = (fields) => ({ pgn: 127250, fields: { sid: 1, ...fields } });
const attitude = (roll) => ({ pgn: 127257, fields: { sid: 1, yaw: 0.1, pitch: 0.02, roll } });
const variation = (radians) => ({ pgn: 127258, fields: { sid: 1, source: 'WMM 2020', variation: radians } });
const course = (cog, sog, reference = 'True') => ({
  pgn: 129026, fields: { sid: 1, cogReference: reference, cog, sog } });

const kn = (metresPerSecond) => (metresPerSecond / KNOT).toFixed(4);
const deg = (radians) => degrees(radians).toFixed(4);

// Each case: the frames, the same instruments as sentences, and what the CSV row must show,
// worked out here from the values canboatjs was given.
const cases = [
  {
    name: 'apparent wind and speed through water',
    frames: [water(3.08), wind(7.5, 5.5)],
    sentences: [`IIVHW,,T,,M,${kn(3.08)},N,,K`, `IIMWV,${deg(5.5)},R,${kn(7.5)},N,A`],
    expect: { awa: degrees(5.5) - 360, aws: 7.5 / KNOT, stw: 3.08 / KNOT },
  },
  {
    name: 'true heading',
    frames: [heading({ heading: 1.2345, reference: 'True' }), water(3.08), wind(7.5, 0.8)],
    sentences: [`IIHDT,${deg(1.2345)},T`, `IIVHW,,T,,M,${kn(3.08)},N,,K`,
      `IIMWV,${deg(0.8)},R,${kn(7.5)},N,A`],
    expect: { heading: degrees(1.2345), heading_ref: 'T', awa: degrees(0.8) },
  },
  {
    name: 'magnetic heading with its deviation and the variation',
    frames: [heading({ heading: 1.0, deviation: 0.02, variation: -0.05, reference: 'Magnetic' }),
      water(2.5), wind(6.1, 2.9)],
    sentences: [`IIHDG,${deg(1.0)},${deg(0.02)},E,${deg(0.05)},W`, `IIVHW,,T,,M,${kn(2.5)},N,,K`,
      `IIMWV,${deg(2.9)},R,${kn(6.1)},N,A`],
    expect: { heading: degrees(1.0 + 0.02 - 0.05), heading_ref: 'T', variation: degrees(-0.05) },
  },
  {
    name: 'magnetic heading and the variation of its own group',
    frames: [heading({ heading: 1.0, reference: 'Magnetic' }), variation(0.04), water(2.5),
      wind(6.1, 2.9)],
    sentences: [`IIHDG,${deg(1.0)},,,${deg(0.04)},E`, `IIVHW,,T,,M,${kn(2.5)},N,,K`,
      `IIMWV,${deg(2.9)},R,${kn(6.1)},N,A`],
    expect: { heading: degrees(1.04), heading_ref: 'T', variation: degrees(0.04) },
  },
  {
    name: 'heel',
    frames: [attitude(-0.15), water(3.3), wind(8.0, 0.7)],
    sentences: [`IIXDR,A,${deg(-0.15)},D,ROLL`, `IIVHW,,T,,M,${kn(3.3)},N,,K`,
      `IIMWV,${deg(0.7)},R,${kn(8.0)},N,A`],
    expect: { heel: degrees(0.15) },
  },
  {
    name: 'course and speed over ground',
    frames: [heading({ heading: 1.2345, reference: 'True' }), course(1.3, 3.2), water(3.08),
      wind(7.5, 0.8)],
    sentences: [`IIHDT,${deg(1.2345)},T`, `IIVTG,${deg(1.3)},T,,M,${kn(3.2)},N,,K`,
      `IIVHW,,T,,M,${kn(3.08)},N,,K`, `IIMWV,${deg(0.8)},R,${kn(7.5)},N,A`],
    expect: {},
  },
  {
    name: 'calm',
    frames: [water(0), wind(0, 0)],
    sentences: [`IIVHW,,T,,M,0.0,N,,K`, `IIMWV,0.0,R,0.0,N,A`],
    expect: { aws: 0, stw: 0 },
  },
];

const columns = ['awa', 'aws', 'stw', 'heading', 'heading_ref', 'twa', 'tws', 'twd', 'variation',
  'heel', 'leeway', 'gws', 'gwd', 'set', 'drift', 'vmg'];

for (const c of cases) {
  const [fromSentences] = csvRows(c.sentences.map(sentence));
  for (const form of ['raw', 'candump']) {
    const what = `${c.name} (${form})`;
    const lines = c.frames.map((message, i) => frameLine(message, form, i));
    const rows = csvRows(lines);
    if (rows.length !== 1) {
      fail(`${what}: ${rows.length} rows`);
      continue;
    }
    const [row] = rows;
    // The log's time is the last frame's: of the day alone in the RAW form, dated in candump's.
    const at = new Date((1780308000 + c.frames.length - 1) * 1000 + 250).toISOString();
    const time = form === 'raw' ? at.slice(11, 22) : at.slice(0, 22) + 'Z';
    if (row.time !== time) fail(`${what}: time '${row.time}', expected ${time}`);
    for (const [column, value] of Object.entries(c.expect)) {
      if (typeof value === 'string') {
        if (row[column] !== value) fail(`${what}: ${column} '${row[column]}', expected ${value}`);
      } else {
        near(row[column], value, `${what}: ${column}`);
      }
    }
    for (const column of columns) {
      const [got, wanted] = [row[column], fromSentences[column]];
      if ((got === '') !== (wanted === '') || (got !== '' && Number.isNaN(Number(got)) && got !== wanted))
        fail(`${what}: ${column} '${got}', from sentences '${wanted}'`);
      else if (got !== '' && !Number.isNaN(Number(got)))
        near(got, Number(wanted), `${what}: ${column} against the sentences`);
    }

    // The filter writes the true wind after the apparent wind, in its form and at its time.
    const written = run([], lines).out.split('\r\n').filter((l) => l && !lines.includes(l));
    const last = lines[lines.length - 1];
    const prefix = form === 'raw' ? last.slice(0, 12) + ' T ' : last.slice(0, last.indexOf(' can0 ') + 6);
    const expected = [{ reference: 'True (boat referenced)', speed: row.tws, angle: row.twa }];
    if (row.gws !== '')
      expected.push({ reference: 'True (ground referenced to North)', speed: row.gws, angle: row.gwd });
    if (written.length !== expected.length) {
      fail(`${what}: ${written.length} frames written, expected ${expected.length}: ${written}`);
      continue;
    }
    written.forEach((line, i) => {
      if (!line.startsWith(prefix)) fail(`${what}: '${line}' does not begin '${prefix}'`);
      const decoded = parser.parseString(line);
      if (!decoded || decoded.pgn !== 130306 || decoded.src !== 35 || decoded.prio !== 2) {
        fail(`${what}: canboatjs reads '${line}' as ${JSON.stringify(decoded)}`);
        return;
      }
      const { reference, windSpeed, windAngle, sid } = decoded.fields;
      if (reference !== expected[i].reference)
        fail(`${what}: reference '${reference}', expected ${expected[i].reference}`);
      if (sid !== 0) fail(`${what}: sequence ${sid}, expected 0 for the first true wind`);
      near(expected[i].speed, windSpeed / KNOT, `${what}: canboatjs's wind speed against the CSV`,
        0.01 / KNOT);
      if (expected[i].angle === '') {
        if (windAngle !== undefined) fail(`${what}: an angle ${windAngle} in a calm`);
      } else {
        const clockwise = (Number(expected[i].angle) + 360) % 360;
        near(clockwise.toFixed(1), (degrees(windAngle) + 360) % 360,
          `${what}: canboatjs's angle against the CSV`, degrees(0.0001));
      }
    });
  }
}

// Frames that cannot give a reading are counted by reason, and the others still read.
function skipped(lines, reason, what) {
  const { err } = run(['--stats'], lines);
  if (!err.includes(`skipped, ${reason}: 1\n`) || !err.includes('sentences used: 1\n'))
    fail(`${what}: --stats says\n${err}`);
}
const good = frameLine(water(3.08), 'raw', 0);
skipped([good, frameLine(wind(undefined, 1.0), 'raw', 1)], 'empty field', 'a wind without its speed');
skipped([good, frameLine(heading({ heading: 1.0, reference: 'Error' }), 'raw', 1)],
  'marked invalid by the instrument', 'a heading of reference Error');
skipped([good, frameLine(wind(5, 1.0, 'True (ground referenced to North)'), 'raw', 1)],
  'NMEA 2000 frame not read', 'a wind referenced to north');
skipped([good, frameLine(water(3.08), 'raw', 1).slice(0, -1)], 'malformed NMEA 2000 frame',
  'a frame cut in its last byte');
skipped([good, frameLine(water(25), 'candump', 1)], 'value out of range', 'a speed of 48 knots');

if (failures) {
  console.log(`${failures} failures`);
  process.exit(1);
}
console.log('all passed');
