// Writes the eight character code sets below data/Program/Dir/Unicode and
// the table of named references (navne.txt) the shipped-set test checks
// the code lines against. See README.md.
import {characterEntities} from 'character-entities'
import fs from 'node:fs'
import path from 'node:path'
import {fileURLToPath} from 'node:url'

const here = path.dirname(fileURLToPath(import.meta.url))
const args = process.argv.slice(2)
const outIndex = args.indexOf('--out')
const programDir = outIndex >= 0 ? path.join(args[outIndex + 1], 'Program') : path.join(here, '../../data/Program')
const unicodeData = process.env.UNICODE_DATA || '/usr/share/unicode/UnicodeData.txt'

// Unicode's character names, to refuse a code point that is not assigned.
const names = new Map()
{
  if (!fs.existsSync(unicodeData)) {
    console.error(`Mangler ${unicodeData} (Debian-pakken unicode-data)`)
    process.exit(1)
  }
  let rangeStart = null
  for (const line of fs.readFileSync(unicodeData, 'utf8').split('\n')) {
    if (!line) continue
    const [hex, name] = line.split(';')
    const cp = parseInt(hex, 16)
    if (name.endsWith(', First>')) { rangeStart = cp; continue }
    if (name.endsWith(', Last>')) {
      for (let c = rangeStart; c <= cp; c++) names.set(c, name)
      continue
    }
    names.set(cp, name)
  }
}

// One name per character. The names of the older HTML standard come first,
// where the newer one gave the character a shorter alias; then lower-case
// names, then the shortest, then alphabetical order.
const preferred = new Set(['epsilon', 'upsilon', 'Upsilon', 'isin', 'thetasym', 'upsih', 'piv', 'lowast',
  'sim', 'cong', 'asymp', 'nsub', 'sube', 'supe', 'oplus', 'otimes', 'perp', 'sdot', 'lceil', 'rceil',
  'lfloor', 'rfloor', 'lang', 'rang', 'loz', 'alefsym', 'weierp', 'image', 'real', 'crarr', 'minus',
  'Omega', 'hellip', 'frac12', 'uml', 'hArr', 'plusmn', 'divide', 'Dagger'])
const byChar = new Map()
const table = []
for (const [name, value] of Object.entries(characterEntities)) {
  const cps = [...value]
  if (cps.length !== 1) continue
  table.push(`${name} ${cps[0].codePointAt(0)}`)
  const best = byChar.get(value)
  if (best === undefined || better(name, best)) byChar.set(value, name)
}
function better (a, b) {
  if (preferred.has(a) !== preferred.has(b)) return preferred.has(a)
  const la = a === a.toLowerCase(), lb = b === b.toLowerCase()
  if (la !== lb) return la
  if (a.length !== b.length) return a.length < b.length
  return a < b
}

const range = (from, to) => Array.from({length: to - from + 1}, (_, i) => from + i)
const chars = s => [...s].map(c => c.codePointAt(0))
// The operators that have a name, for the mathematics set.
const named = cps => cps.filter(cp => byChar.has(String.fromCodePoint(cp)))

const sets = {
  'blandet.txt': chars('©®™§¶†‡•…‰€£¥¢¤°µ·¡¿«»‹›“”‘’„‚–—¦¬¯´¨¸ªº←↑→↓↔↵⇐⇑⇒⇓⇔◊★☆☎♀♂✓✗♪♮♭♯'),
  'tal.txt': [0x24EA, ...range(0x2460, 0x2473), 0x24FF, ...range(0x2776, 0x277F), ...range(0x24EB, 0x24F4),
    ...range(0x2780, 0x2793)],
  'bogstaver.txt': [...range(0x24B6, 0x24CF), ...range(0x24D0, 0x24E9)],
  'det græske alfabet.txt': [...range(0x0391, 0x03A9).filter(cp => cp !== 0x03A2), ...range(0x03B1, 0x03C9),
    0x03D1, 0x03D2, 0x03D6],
  'romertal.txt': [...range(0x2160, 0x216F), ...range(0x2170, 0x217F), ...range(0x2180, 0x2182)],
  'brøker og script.txt': [0x00BC, 0x00BD, 0x00BE, ...range(0x2150, 0x215E), 0x2189,
    0x2070, 0x00B9, 0x00B2, 0x00B3, ...range(0x2074, 0x207F), 0x2071, ...range(0x2080, 0x208E)],
  'matematik.txt': [0x00B1, 0x00D7, 0x00F7, 0x00AC, 0x2032, 0x2033, 0x2308, 0x2309, 0x230A, 0x230B,
    ...named(range(0x2200, 0x222F)), ...named([0x2234, 0x2235, 0x223C, 0x2245, 0x2248]),
    ...named(range(0x2260, 0x226F)), ...named(range(0x2282, 0x2289)), ...named([0x2295, 0x2297, 0x22A5, 0x22C5])],
  'skak og kort.txt': [...range(0x2654, 0x265F), ...range(0x2660, 0x2667), 0x1F0A0,
    ...range(0x1F0A1, 0x1F0AE), ...range(0x1F0B1, 0x1F0BF), ...range(0x1F0C1, 0x1F0CF), ...range(0x1F0D1, 0x1F0DF)]
}

const outDir = path.join(programDir, 'Dir/Unicode')
fs.mkdirSync(outDir, {recursive: true})
let failed = false
for (const [file, cps] of Object.entries(sets)) {
  const lines = []
  const seen = new Set()
  for (const cp of cps) {
    if (!names.has(cp)) { console.error(`${file}: U+${cp.toString(16).toUpperCase()} er ikke tildelt`); failed = true }
    if (seen.has(cp)) { console.error(`${file}: U+${cp.toString(16).toUpperCase()} to gange`); failed = true }
    seen.add(cp)
    const c = String.fromCodePoint(cp)
    lines.push(c, byChar.has(c) ? `&${byChar.get(c)};` : `&#${cp};`)
  }
  fs.writeFileSync(path.join(outDir, file), '\uFEFF' + lines.map(l => l + '\r\n').join(''))
  console.log(`${file}: ${cps.length}`)
}
table.sort((a, b) => (a < b ? -1 : a > b ? 1 : 0))
fs.writeFileSync(path.join(here, 'navne.txt'), table.join('\n') + '\n')
if (failed) process.exit(1)
