// Streaming NMEA 2000 decoder for the chart-plotter peer: one whole message per input line
// ("time,prio,pgn,src,dst,len,hex,..."), one JSON line per decoded message on stdout (canboatjs).
const readline = require('readline');
const { FromPgn } = require('@canboat/canboatjs');

const parser = new FromPgn({ returnNulls: false, useCamel: true, resolveEnums: false });
parser.on('error', (pgn, error) => console.error('decode error:', error && error.message));
const lines = readline.createInterface({ input: process.stdin });
lines.on('line', (line) => {
    if (!line.trim())
        return;
    const message = parser.parseString(line);
    if (message)
        console.log(JSON.stringify(message));
});
