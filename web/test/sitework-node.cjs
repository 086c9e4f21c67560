// `sitework` of the browser build under Node: node sitework-node.cjs BUILD_DIR ARGS... runs the program with the
// project folder as its working folder (mounted, so content/ and tests/ are the real ones) and a fresh data
// folder in memory, and exits with its exit code.
'use strict';
const path = require('path');

const [buildDir, ...args] = process.argv.slice(2);
const project = path.resolve(__dirname, '..', '..');
const createSitework = require(path.resolve(buildDir, 'sitework.js'));

createSitework({
  arguments: args,
  locateFile: (file) => path.resolve(buildDir, file),
  preRun: [(module) => {
    module.FS.mkdir('/project');
    module.FS.mount(module.FS.filesystems.NODEFS, { root: project }, '/project');
    module.FS.chdir('/project');
    module.FS.mkdir('/data');
    module.ENV.SITEWORK_DATA_DIR = '/data';
  }],
});
