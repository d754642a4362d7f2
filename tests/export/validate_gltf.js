// Runs the Khronos glTF validator over one .gltf or .glb file (its buffers read from beside it)
// and prints the validator's issues as one JSON object on stdout. Usage: node validate_gltf.js FILE
'use strict';
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

const file = process.argv[2];
const external = (uri) => new Promise((resolve, reject) => {
  try {
    resolve(new Uint8Array(fs.readFileSync(path.join(path.dirname(file), decodeURIComponent(uri)))));
  } catch (e) {
    reject(e.toString());
  }
});
validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {uri: path.basename(file), externalResourceFunction: external})
  .then((report) => console.log(JSON.stringify(report.issues)))
  .catch((e) => { console.error('validate_gltf: ' + e); process.exit(1); });
