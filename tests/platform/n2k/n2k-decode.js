// Decodes NMEA 2000 traffic with canboatjs, an independent decoder: one input line per frame (candump
// "(time) can1 ID#DATA") or per whole message ("time,prio,pgn,src,dst,len,hex,..."), one JSON line per
// decoded message on stdout, numbers unresolved.
const fs = require('fs');
const { FromPgn } = require('@canboat/canboatjs');

const parser = new FromPgn({ returnNulls: false, useCamel: true, resolveEnums: false });
parser.on('error', (pgn, error) => console.error('decode error:', error && error.message));
for (const line of fs.readFileSync(process.argv[2], 'utf8').split('\n')) {
    if (!line.trim())
        continue;
    const message = parser.parseString(line);
    if (message)
        console.log(JSON.stringify(message));
}
