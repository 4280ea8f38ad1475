// Serves a folder (build-web/) on 127.0.0.1, gzip-compressed where the browser accepts it, as a
// static host would: the page, quibbo.js, quibbo.wasm and quibbo.data.
//   node web/serve.mjs [--port PORT] [DIR]     PORT 0 takes a free one; prints the address
// Tests and benchmarks import serve() and read what each answer sent (bytesSent).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

// Resolves to { url, port, close(), stats }; stats.bytesSent counts the bodies sent.
export function serve(dir, port = 0) {
  const root = resolve(dir);
  const compressed = new Map();  // path → gzip body, made once
  const stats = { bytesSent: 0, requests: 0 };
  const server = createServer(async (req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname));
    const file = join(root, path.endsWith('/') ? path + 'index.html' : path);
    if (!file.startsWith(root)) return fail(res, 403);
    let body;
    try {
      body = await readFile(file);
    } catch {
      return fail(res, 404);
    }
    const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache' };
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      if (!compressed.has(file)) compressed.set(file, gzipSync(body, { level: 9 }));
      body = compressed.get(file);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    stats.bytesSent += body.length;
    stats.requests += 1;
    res.writeHead(200, headers);
    res.end(body);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => {
      const bound = server.address().port;
      done({ url: `http://127.0.0.1:${bound}/`, port: bound, stats,
             close: () => new Promise((closed) => server.close(closed)) });
    });
  });
}

function fail(res, status) {
  res.writeHead(status, { 'Content-Type': 'text/plain' });
  res.end(status === 404 ? 'not found\n' : 'no\n');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  let port = 8080;
  let dir = 'build-web';
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port') port = Number(args[++i]);
    else dir = args[i];
  }
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('serve: the port must be a number from 0 to 65535');
    process.exit(2);
  }
  serve(dir, port).then(
    (server) => console.log(`Quibbo in the browser: ${server.url} (Ctrl-C stops it)`),
    (error) => {
      console.error(`serve: cannot listen on 127.0.0.1:${port}: ${error.message}`);
      process.exit(1);
    });
}
