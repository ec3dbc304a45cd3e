// Writes the vector sources the asset tool draws from, into sources/:
//   sources/emoji/<name>.svg      flat emoji taken from @iconify-json/fluent-emoji-flat (MIT)
//   sources/portraits/<name>.svg  portraits drawn by @dicebear/core with the Lorelei style (CC0 design)
// Usage: node tools/assetgen/make_sources.mjs <node_modules dir>
// (install the packages outside the repo first, see README.md).
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const modules = process.argv[2];
if (!modules) {
  console.error('usage: node make_sources.mjs <node_modules dir>');
  process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, 'sources');

// --- emoji ---------------------------------------------------------------
const emoji = [
  'scissors', 'barber-pole', 'hair-pick', 'woman-getting-haircut-medium-light', 'person-getting-haircut-light',
  'man-getting-haircut-medium', 'paintbrush', 'test-tube', 'woman-red-hair-light',
  'woman-blonde-hair-medium-light', 'rainbow', 'nail-polish', 'lipstick', 'lotion-bottle',
  'woman-getting-massage-medium-light', 'man-getting-massage-light', 'foot-medium-light',
  'hand-with-fingers-splayed-light', 'soap', 'sponge', 'razor', 'bathtub', 'cucumber', 'honey-pot', 'herb',
  'candle', 'ring', 'bouquet', 'woman-with-veil-medium-light', 'wedding', 'gem-stone', 'crown', 'mirror',
  'kiss-mark', 'sparkles', 'cherry-blossom', 'tulip', 'jar', 'droplet', 'credit-card', 'relieved-face',
  'leafy-green', 'white-flower', 'blossom', 'handbag', 'footprints',
];
const set = JSON.parse(readFileSync(join(modules, '@iconify-json/fluent-emoji-flat/icons.json'), 'utf8'));
mkdirSync(join(out, 'emoji'), { recursive: true });
for (const name of emoji) {
  const icon = set.icons[name];
  if (!icon) throw new Error('no emoji ' + name);
  const w = icon.width ?? set.width ?? 16, h = icon.height ?? set.height ?? 16;
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${icon.body}</svg>\n`;
  writeFileSync(join(out, 'emoji', name + '.svg'), svg);
}

// --- portraits -----------------------------------------------------------
const core = await import(pathToFileURL(join(modules, '@dicebear/core/lib/index.js')).href);
const lorelei = await import(pathToFileURL(join(modules, '@dicebear/lorelei/lib/index.js')).href);

const skin = { fair: 'f9dcc4', light: 'f2c9a5', tan: 'd9a47a', brown: 'a8714c', deep: '7a4a2e' };
const hairColour = {
  black: '2b1d1a', brown: '6b3f26', chestnut: '8a4b2a', blonde: 'e0b35a', red: 'b4451f', plum: '6c30bd',
  pink: 'dc349e', silver: 'b9b3c4', auburn: '7d2e2e', rose: 'e58fb8',
};
// [file, hair variant, hair colour, skin, mouth, extra]
const people = [
  ['specialist_1', 'variant04', 'brown', 'light', 'happy01', {}],
  ['specialist_2', 'variant12', 'black', 'brown', 'happy03', {}],
  ['specialist_3', 'variant30', 'blonde', 'fair', 'happy05', {}],
  ['specialist_4', 'variant44', 'red', 'light', 'happy08', { glassesProbability: 100, glasses: ['variant01'] }],
  ['specialist_5', 'variant20', 'plum', 'tan', 'happy02', {}],
  ['specialist_6', 'variant38', 'black', 'deep', 'happy06', {}],
  ['specialist_7', 'variant07', 'chestnut', 'fair', 'happy09', { earringsProbability: 100 }],
  ['specialist_8', 'variant46', 'silver', 'light', 'happy04', {}],
  ['user_profile', 'variant15', 'brown', 'light', 'happy01', {}],
  ['style1', 'variant24', 'auburn', 'light', 'happy02', {}],
  ['style2', 'variant13', 'blonde', 'fair', 'happy01', {}],
  ['style3', 'variant35', 'black', 'tan', 'happy03', {}],
  ['style4', 'variant26', 'pink', 'fair', 'happy05', {}],
  ['style5', 'variant41', 'chestnut', 'brown', 'happy06', {}],
  ['style6', 'variant05', 'plum', 'light', 'happy04', {}],
  ['style7', 'variant31', 'red', 'fair', 'happy07', {}],
  ['style8', 'variant45', 'brown', 'deep', 'happy08', {}],
  ['style9', 'variant21', 'silver', 'tan', 'happy09', {}],
  ['style10', 'variant42', 'rose', 'light', 'happy01', { hairAccessoriesProbability: 100 }],
  ['style11', 'variant18', 'black', 'light', 'happy02', {}],
  ['style12', 'variant36', 'blonde', 'brown', 'happy03', {}],
  ['hair_cut', 'variant32', 'chestnut', 'light', 'happy01', {}],
];
mkdirSync(join(out, 'portraits'), { recursive: true });
for (const [file, hair, hc, sk, mouth, extra] of people) {
  const avatar = core.createAvatar(lorelei, {
    seed: file, clip: false, hair: [hair], hairColor: [hairColour[hc]], skinColor: [skin[sk]], mouth: [mouth],
    beardProbability: 0, frecklesProbability: 0, glassesProbability: 0, earringsProbability: 0,
    hairAccessoriesProbability: 0, hairAccessoriesColor: ['dc349e'], earringsColor: ['dc349e'],
    mouthColor: ['c2407e'], ...extra,
  });
  writeFileSync(join(out, 'portraits', file + '.svg'), avatar.toString() + '\n');
}
console.log(`wrote ${emoji.length} emoji and ${people.length} portraits to ${out}`);
