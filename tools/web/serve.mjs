// A static file server for the web build, on the loopback address only.
//   node tools/web/serve.mjs SITE_DIR [PORT]     (PORT 0: any free port)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.json': 'application/json',
};

// Starts serving `dir`; resolves to { url, close() }.
export function serve(dir, port = 0) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    let path = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (!file.startsWith(root)) {
      res.writeHead(403).end();
      return;
    }
    try {
      // Every use asks again (no-cache), and an unchanged file is answered
      // with "not modified": the service worker's copies of the files the
      // page has just fetched come from the browser's cache, as they would
      // from any web server.
      const info = await stat(file);
      const tag = `"${info.size}-${Math.floor(info.mtimeMs)}"`;
      const head = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: tag };
      if (req.headers['if-none-match'] === tag) {
        res.writeHead(304, head).end();
        return;
      }
      const body = await readFile(file);
      res.writeHead(200, head);
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((ok) => {
    server.listen(port, '127.0.0.1', () => {
      // close() also ends the connections a browser keeps open.
      const close = () => new Promise((done) => { server.close(done); server.closeAllConnections(); });
      ok({ url: `http://127.0.0.1:${server.address().port}/`, close });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const dir = process.argv[2];
  if (!dir) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const { url } = await serve(dir, Number(process.argv[3] || 8080));
  console.log(`King's Key is served at ${url} (Ctrl+C stops)`);
}
