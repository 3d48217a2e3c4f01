// The page's side of the web backend: the canvas it draws on, Web Audio for
// clips and music, the page's storage, the console and the page's address.
// The C++ side calls these; nothing here knows the game.

mergeInto(LibraryManager.library, {
    $WH: {
        canvas: null,
        ctx: null,
        clipped: false,
        frame: 0,
        // id - 1 -> {url, state: 0 none made yet, 1 one made, -1 failed; width, height, file, sizes}
        pictures: null,
        pictureIds: null,  // url -> id
        tinted: null,  // key -> a tinted copy, kept among the sizes made
        audio: null,
        buffers: null,  // url -> {buffer, state, waiting: [voice], window}
        soundSuffix: null,  // what the sounds are fetched as: '.ogg' or the site's other type
        fetches: null,  // id - 1 -> state: 0 loading, 1 written, -1 failed
        voices: null,  // id -> voice
        nextVoice: 1,
        unlocked: false,
        listening: false,
        storeKey: 'whisker-hunt/store.json',
        saying: [],  // texts waiting for the live region, one per frame
        sayingPumped: false,
        // What lies below a pulse, kept between its frames: a canvas the size of
        // the page's, and the sizes drawn on it, kept from being let go while it shows.
        steady: null,
        steadyUses: [],
        onSteady: false,
        over: null,  // the over layer (see wh_target)
        screenCtx: null,  // the canvas's own context
        drawn: {canvas: 0, over: 0},  // frames drawn on the canvas, and on the over layer only
        ox: 0,  // the device pixel the context drawn on starts at
        oy: 0,
        // Measuring: draws only add what they would cover to `box` (device
        // pixels, within the clip), for a frame that draws again only that.
        measuring: false,
        box: null,
        clipBox: null,

        init: function() {
            if (WH.canvas) return;
            WH.canvas = Module['canvas'] || document.getElementById('canvas');
            WH.ctx = WH.screenCtx = WH.canvas.getContext('2d', {alpha: false});
            WH.pictures = [];
            WH.pictureIds = {};
            WH.tinted = {};
            WH.sized = [];
            WH.buffers = {};
            WH.voices = {};
            WH.fetches = [];
            WH.audioReady = new Promise(function(ok) { WH.audioMade = ok; });
        },

        // The build puts a picture beside the page in the type it chose, under the same name.
        pictureUrl: function(url) {
            var site = window.WH_SITE;
            return site && site.pictures ? url.replace(/\.png$/, site.pictures) : url;
        },

        // Ogg Vorbis where the browser plays it, else the site's other type if it plays that.
        soundUrl: function(url) {
            if (WH.soundSuffix === null) {
                WH.soundSuffix = '.ogg';
                var site = window.WH_SITE;
                var probe = document.createElement('audio');
                var can = function(type) { return probe.canPlayType ? probe.canPlayType(type) : ''; };
                if (site && site.sounds && can('audio/ogg; codecs="vorbis"') === '' &&
                    can('audio/mp4; codecs="mp4a.40.2"') !== '') {
                    WH.soundSuffix = site.sounds;
                }
            }
            return url.replace(/\.ogg$/, WH.soundSuffix);
        },

        // Browsers keep sound off until the player first touches the page, and
        // making a context takes the page's main thread a long while: it is made
        // at that touch. Until then music waits for it, its file fetched, and a
        // one-shot is let go, as it would only sound late.
        audioInit: function() {
            if (WH.audio) return WH.audio;
            var Context = WH.audioContextType();
            if (!Context) return null;
            WH.audio = new Context();
            WH.audioListen();
            for (var id in WH.voices) WH.connectVoice(WH.voices[id]);
            WH.audioMade();
            return WH.audio;
        },

        audioContextType: function() { return window.AudioContext || window.webkitAudioContext || null; },

        // Resolved once the context is made.
        audioReady: null,
        audioMade: null,

        connectVoice: function(v) {
            if (v.gain || v.stopped) return;
            v.gain = WH.audio.createGain();
            v.gain.gain.value = v.volume;
            v.gain.connect(WH.audio.destination);
        },

        audioListen: function() {
            if (WH.listening) return;
            WH.listening = true;
            var unlock = function() {
                if (!WH.audioInit()) return;
                if (WH.audio.state !== 'running') {
                    WH.audio.resume().then(WH.audioUnlocked, function() {});
                } else {
                    WH.audioUnlocked();
                }
            };
            ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function(type) {
                document.addEventListener(type, unlock, true);
            });
        },

        audioUnlocked: function() {
            if (WH.unlocked || !WH.audio || WH.audio.state !== 'running') return;
            WH.unlocked = true;
            for (var id in WH.voices) WH.startVoice(WH.voices[id]);
        },

        loadBuffer: function(url, voice) {
            var entry = WH.buffers[url];
            if (!entry) {
                var file = WH.soundUrl(url);
                var loops = window.WH_SITE && window.WH_SITE.loops;
                entry = WH.buffers[url] = {buffer: null, state: 0, waiting: [], window: null};
                if (file !== url && loops) entry.window = loops[file.replace(/^assets\//, '')] || null;
                fetch(file)
                    .then(function(r) {
                        if (!r.ok) throw new Error('HTTP ' + r.status);
                        return r.arrayBuffer();
                    })
                    .then(function(bytes) {
                        return WH.audioReady.then(function() { return bytes; });
                    })
                    .then(function(bytes) {
                        return new Promise(function(ok, fail) {
                            WH.audio.decodeAudioData(bytes, ok, fail);
                        });
                    })
                    .then(function(buffer) {
                        entry.buffer = buffer;
                        entry.state = 1;
                        entry.waiting.forEach(WH.startVoice);
                        entry.waiting = [];
                    }, function(e) {
                        entry.state = -1;
                        console.error('cannot play the sound ' + file + ': ' + e);
                        entry.waiting.forEach(function(v) { v.ended = true; });
                        entry.waiting = [];
                    });
            }
            if (entry.state === 0) entry.waiting.push(voice);
            return entry;
        },

        startVoice: function(v) {
            var entry = WH.buffers[v.url];
            if (v.stopped || v.source || !entry || entry.state !== 1) return;
            if (WH.audio.state !== 'running') {
                // A one-shot that cannot sound now would only sound late.
                if (!v.loop) v.ended = true;
                return;
            }
            var source = WH.audio.createBufferSource();
            source.buffer = entry.buffer;
            source.loop = v.loop;
            source.connect(v.gain);
            source.onended = function() {
                v.ended = true;
                delete WH.voices[v.id];
            };
            // A loop with a window: the file has some of the loop before and after
            // it, where the encoder's own delay and padding fall.
            var w = entry.window;
            if (w && v.loop) {
                source.loopStart = w[0];
                source.loopEnd = w[0] + w[1];
                source.start(0, w[0]);
            } else if (w) {
                source.start(0, w[0], w[1]);
            } else {
                source.start();
            }
            v.source = source;
        },

        // Pictures are kept at the sizes they are drawn at: each one is fetched
        // as a file, read for its size, and decoded (off the main thread where the
        // browser can) straight to the size it is drawn at, rounded up to 8
        // pixels, never past its own. A drawing at another size asks for a decode
        // at that size and meanwhile shows the nearest one made. The sizes made,
        // with their tinted copies, are let go once undrawn for the keep time, and
        // sooner, least recently drawn first, while they hold more than the budget.
        pictureBudget: 64 << 20,
        pictureKeepMs: 10000,
        decoder: null,  // the decoding thread; false: none, bitmaps are made here
        decodes: {},  // id -> {ok, fail, blob, w, h}: decodes the thread has
        nextDecode: 1,
        // A few at a time: each decode in hand holds its picture whole meanwhile.
        decodeQueue: [],
        decodesAtOnce: 4,

        sendDecodes: function() {
            while (WH.decoder && WH.decodeQueue.length > 0 &&
                   Object.keys(WH.decodes).length < WH.decodesAtOnce) {
                var d = WH.decodeQueue.shift();
                var id = WH.nextDecode++;
                WH.decodes[id] = d;
                WH.decoder.postMessage({id: id, blob: d.blob, w: d.w, h: d.h});
            }
        },

        decoderThread: function() {
            if (WH.decoder !== null) return WH.decoder;
            WH.decoder = false;
            if (!window.Worker || !window.createImageBitmap || !window.Blob || !window.URL) return false;
            var code = 'onmessage = function(e) {\n' +
                '  var m = e.data;\n' +
                '  if (typeof createImageBitmap !== "function") { postMessage({id: m.id, none: true}); return; }\n' +
                '  createImageBitmap(m.blob, {resizeWidth: m.w, resizeHeight: m.h, resizeQuality: "high"})\n' +
                '    .then(function(b) { postMessage({id: m.id, bitmap: b}, [b]); },\n' +
                '          function(err) { postMessage({id: m.id, error: String(err)}); });\n' +
                '};\n';
            try {
                var address = URL.createObjectURL(new Blob([code], {type: 'text/javascript'}));
                var worker = new Worker(address);
                URL.revokeObjectURL(address);
                worker.onmessage = function(e) {
                    var d = WH.decodes[e.data.id];
                    if (!d) return;
                    delete WH.decodes[e.data.id];
                    WH.sendDecodes();
                    if (e.data.bitmap) {
                        d.ok(e.data.bitmap);
                    } else if (e.data.none) {
                        // No bitmaps on that thread in this browser.
                        WH.noDecoderThread();
                        WH.decodeAt(d.blob, d.w, d.h).then(d.ok, d.fail);
                    } else {
                        d.fail(new Error(e.data.error));
                    }
                };
                // A thread that cannot run: every decode it had, and those after, are made here.
                worker.onerror = function(e) {
                    if (e && e.preventDefault) e.preventDefault();
                    WH.noDecoderThread();
                };
                WH.decoder = worker;
            } catch (ignored) {  // eslint-disable-line no-unused-vars
                WH.decoder = false;  // no workers from a blob here: bitmaps are made on this thread
            }
            return WH.decoder;
        },

        noDecoderThread: function() {
            if (WH.decoder) WH.decoder.terminate();
            WH.decoder = false;
            var pending = WH.decodeQueue;
            for (var id in WH.decodes) pending.unshift(WH.decodes[id]);
            WH.decodes = {};
            WH.decodeQueue = [];
            pending.forEach(function(d) { WH.decodeAt(d.blob, d.w, d.h).then(d.ok, d.fail); });
        },

        sized: null,  // every size made and tinted copy: {bitmap, w, h, bytes, used, at, picture, key}
        sizedBytes: 0,

        // Pictures asked for ahead of their drawing: each fetch begun costs the
        // main thread a while, and a screen asks for dozens as it starts, so they
        // are begun a few milliseconds' worth a task. A drawing of one begins it at once.
        ahead: [],  // [picture, w, h]
        aheadAt: 0,  // the next to begin
        aheadPumping: false,
        aheadSliceMs: 4,

        // The steady layer, made the canvas's size.
        steadyLayer: function() {
            var c = WH.canvas;
            if (!WH.steady) {
                WH.steady = window.OffscreenCanvas ? new OffscreenCanvas(c.width, c.height) : null;
                var steadyCtx = WH.steady && WH.steady.getContext('2d', {alpha: false});
                if (!steadyCtx) {
                    WH.steady = document.createElement('canvas');
                    steadyCtx = WH.steady.getContext('2d', {alpha: false});
                }
                WH.steady.ctx = steadyCtx;
            }
            if (WH.steady.width !== c.width) WH.steady.width = c.width;
            if (WH.steady.height !== c.height) WH.steady.height = c.height;
            return WH.steady;
        },

        askAhead: function(p, w, h) {
            WH.ahead.push([p, w, h]);
            if (WH.aheadPumping) return;
            WH.aheadPumping = true;
            setTimeout(WH.pumpAhead, 0);
        },

        pumpAhead: function() {
            var until = performance.now() + WH.aheadSliceMs;
            while (WH.aheadAt < WH.ahead.length && performance.now() < until) {
                var a = WH.ahead[WH.aheadAt++];
                WH.pictureAt(a[0], a[1], a[2]);
            }
            if (WH.aheadAt < WH.ahead.length) {
                setTimeout(WH.pumpAhead, 0);
                return;
            }
            WH.ahead = [];
            WH.aheadAt = 0;
            WH.aheadPumping = false;
        },

        // What the browser decodes a picture with: an ImageBitmap at that size,
        // made on a thread of its own where the browser can (a bitmap made here
        // is resized on the page's main thread, a large one for a long while),
        // or where there are none, a canvas drawn on the main thread.
        decodeAt: function(blob, w, h) {
            if (WH.decoderThread()) {
                return new Promise(function(ok, fail) {
                    WH.decodeQueue.push({ok: ok, fail: fail, blob: blob, w: w, h: h});
                    WH.sendDecodes();
                });
            }
            if (window.createImageBitmap) {
                return createImageBitmap(blob, {resizeWidth: w, resizeHeight: h, resizeQuality: 'high'});
            }
            return WH.probe(blob, true).then(function(img) {
                var c = document.createElement('canvas');
                c.width = w;
                c.height = h;
                c.getContext('2d').drawImage(img, 0, 0, w, h);
                return c;
            });
        },

        // The picture's size from its header, before any of its pixels are decoded.
        probe: function(blob, decode) {
            return new Promise(function(ok, fail) {
                var img = new Image();
                var address = URL.createObjectURL(blob);
                img.onload = function() {
                    var done = function() {
                        URL.revokeObjectURL(address);
                        ok(img);
                    };
                    if (decode && img.decode) img.decode().then(done, done); else done();
                };
                img.onerror = function() {
                    URL.revokeObjectURL(address);
                    fail(new Error('not a picture the browser reads'));
                };
                img.src = address;
            });
        },

        // The file's bytes, and its size where the index gave none; fetched once while
        // any size of it is kept.
        pictureFile: function(p) {
            if (p.file) return p.file;
            var address = WH.pictureUrl(p.url);
            p.file = fetch(address)
                .then(function(r) {
                    if (!r.ok) throw new Error('HTTP ' + r.status);
                    return r.blob();
                })
                .then(function(blob) {
                    if (p.width > 0) return blob;
                    return WH.probe(blob, false).then(function(img) {
                        // The game's bound on pictures (see Resources.h), checked on the
                        // size in the file's header before a pixel is decoded.
                        var w = img.naturalWidth, h = img.naturalHeight;
                        if (w > 8192 || h > 8192 || w * h > 4096 * 4096) {
                            throw new Error('it is ' + w + ' x ' + h +
                                            ' pixels, more than the game loads; it draws as nothing');
                        }
                        p.width = w;
                        p.height = h;
                        return blob;
                    });
                });
            p.file.catch(function(e) {
                p.state = -1;
                console.error('cannot load the picture ' + address + ': ' + e.message);
            });
            return p.file;
        },

        // Small pictures (icons, sparks) come whole, through an image element: the
        // browser shows those soonest, and whole they cost memory that does not count.
        small: function(p) { return p.width > 0 && p.width * p.height <= 128 * 128; },

        loadWhole: function(p) {
            var img = new Image();
            var address = WH.pictureUrl(p.url);
            var made = function() {
                WH.keepSize(p, img, p.width, p.height);
                p.decoding = false;
            };
            img.decoding = 'async';
            img.onload = function() {
                if (img.decode) img.decode().then(made, made); else made();
            };
            img.onerror = function() {
                p.state = -1;
                p.decoding = false;
                console.error('cannot load the picture ' + address);
            };
            img.src = address;
        },

        keepSize: function(p, bitmap, w, h) {
            var e = {bitmap: bitmap, w: w, h: h, bytes: w * h * 4, used: WH.frame, at: performance.now(),
                     picture: p, key: null};
            p.sizes.push(e);
            WH.keepSized(e);
            p.state = 1;
        },

        // The size to decode a picture at to draw it at w x h device pixels. Never
        // under 64 pixels a side: a small drawing (a spark that grows) then needs
        // no decode after decode, for memory that does not count.
        decodeSize: function(p, w, h) {
            if (WH.small(p)) return [p.width, p.height];
            var s = Math.min(1, Math.max(w / p.width, h / p.height, 64 / Math.max(p.width, p.height)));
            var tw = Math.min(p.width, Math.max(8, Math.ceil(p.width * s / 8) * 8));
            var th = Math.min(p.height, Math.max(1, Math.ceil(p.height * tw / p.width)));
            return [tw, th];
        },

        // The size made to draw `p` at w x h device pixels: the smallest that
        // covers it, else the largest there is; asks for a better one if that is
        // not it. Null while none is made.
        pictureAt: function(p, w, h) {
            if (p.state === -1) return null;
            var best = null, largest = null, want = null;
            if (p.width > 0) {
                want = WH.decodeSize(p, w, h);
                p.sizes.forEach(function(e) {
                    if (!largest || e.w > largest.w) largest = e;
                    if (e.w >= want[0] && e.h >= want[1] && (!best || e.w < best.w)) best = e;
                });
            }
            // One made for a far larger drawing costs more than a decode.
            var fits = best && best.w <= want[0] * 1.5 + 8;
            if (!fits && !p.decoding) {
                // Growing past the largest made (a zoom), by a quarter at least: fewer decodes.
                var k = largest && want[0] > largest.w ? Math.max(1, 1.25 * largest.w / want[0]) : 1;
                WH.decodePicture(p, w * k, h * k);
            }
            var use = best || largest;
            if (use) WH.touch(use);
            return use;
        },

        decodePicture: function(p, w, h) {
            p.decoding = true;
            if (WH.small(p)) {
                WH.loadWhole(p);
                return;
            }
            WH.pictureFile(p)
                .then(function(blob) {
                    var size = WH.decodeSize(p, w, h);
                    if (p.sizes.some(function(e) { return e.w === size[0] && e.h === size[1]; })) return;
                    return WH.decodeAt(blob, size[0], size[1]).then(function(bitmap) {
                        WH.keepSize(p, bitmap, size[0], size[1]);
                    }, function(e) {
                        p.state = -1;
                        console.error('cannot decode the picture ' + WH.pictureUrl(p.url) + ': ' + e);
                    });
                })
                .catch(function() { /* reported with the file */ })
                .then(function() { p.decoding = false; });
        },

        keepSized: function(e) {
            WH.sized.push(e);
            WH.sizedBytes += e.bytes;
            if (WH.sizedBytes > WH.pictureBudget) WH.letGoOfSized();
        },

        // Lets go of sizes undrawn for the keep time, and of those drawn least
        // recently while the budget is overrun; never of one drawn in the frame
        // on the screen.
        letGoOfSized: function() {
            var now = performance.now();
            var order = WH.sized.slice().sort(function(a, b) { return a.used - b.used; });
            var gone = [];
            for (var i = 0; i < order.length; i++) {
                var e = order[i];
                if (e.used >= WH.frame) break;
                var old = now - e.at > WH.pictureKeepMs;
                if (!old && WH.sizedBytes <= WH.pictureBudget) continue;
                gone.push(e);
                WH.sizedBytes -= e.bytes;
            }
            if (gone.length === 0) return;
            gone.forEach(function(e) {
                var b = e.bitmap;
                if (b.close) b.close(); else if (b.tagName === 'IMG') b.removeAttribute('src'); else b.width = 0;
                if (e.key !== null) {
                    delete WH.tinted[e.key];
                    return;
                }
                var p = e.picture;
                p.sizes.splice(p.sizes.indexOf(e), 1);
                if (p.sizes.length === 0 && !p.decoding) {
                    // Its file goes too, and is fetched again when it is drawn again.
                    p.file = null;
                    p.state = 0;
                }
            });
            var goes = new Set(gone);
            WH.sized = WH.sized.filter(function(e) { return !goes.has(e); });
        },

        // A size made of a picture, multiplied by a colour, kept as a size of its own.
        tintedPicture: function(e, r, g, b) {
            var key = e.picture.url + '|' + r.toFixed(3) + ',' + g.toFixed(3) + ',' + b.toFixed(3) +
                '|' + e.w + 'x' + e.h;
            var t = WH.tinted[key];
            if (!t) {
                var c = window.OffscreenCanvas ? new OffscreenCanvas(e.w, e.h) : document.createElement('canvas');
                c.width = e.w;
                c.height = e.h;
                var x = c.getContext('2d');
                x.drawImage(e.bitmap, 0, 0);
                x.globalCompositeOperation = 'multiply';
                x.fillStyle = 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
                    Math.round(b * 255) + ')';
                x.fillRect(0, 0, e.w, e.h);
                x.globalCompositeOperation = 'destination-in';
                x.drawImage(e.bitmap, 0, 0);
                t = {bitmap: c.transferToImageBitmap ? c.transferToImageBitmap() : c, w: e.w, h: e.h,
                     bytes: e.bytes, used: WH.frame, at: 0, picture: e.picture, key: key};
                WH.tinted[key] = t;
                WH.keepSized(t);
            }
            WH.touch(t);
            return t.bitmap;
        },

        // Adds the local rectangle [x0, x1] x [y0, y1] under the transform to the
        // box measured, within the clip; a pixel more each way for the edges' blending.
        cover: function(a, b, c, d, e, f, x0, y0, x1, y1) {
            var xs = [a * x0 + c * y0 + e, a * x1 + c * y0 + e, a * x0 + c * y1 + e, a * x1 + c * y1 + e];
            var ys = [b * x0 + d * y0 + f, b * x1 + d * y0 + f, b * x0 + d * y1 + f, b * x1 + d * y1 + f];
            var r = [Math.min.apply(null, xs) - 1, Math.min.apply(null, ys) - 1,
                     Math.max.apply(null, xs) + 1, Math.max.apply(null, ys) + 1];
            var k = WH.clipBox;
            if (k) r = [Math.max(r[0], k[0]), Math.max(r[1], k[1]), Math.min(r[2], k[2]), Math.min(r[3], k[3])];
            if (r[0] >= r[2] || r[1] >= r[3]) return;
            var o = WH.box;
            WH.box = o ? [Math.min(o[0], r[0]), Math.min(o[1], r[1]), Math.max(o[2], r[2]), Math.max(o[3], r[3])] : r;
        },

        // A text's lines as wrapped at `wrap` units (0: not wrapped), in the
        // context's font, as platform::wrapText breaks them: a word wider than
        // `wrap` runs past it, or with `ellipsis` is cut short with an ellipsis.
        textLines: function(ctx, text, wrap, ellipsis) {
            var lines = [];
            var cut = function(word) {
                var chars = Array.from(word);
                var keep = 1;
                while (keep < chars.length &&
                       WH.textWidth(ctx, chars.slice(0, keep + 1).join('') + '\u2026') <= wrap) {
                    ++keep;
                }
                return chars.slice(0, keep).join('') + '\u2026';
            };
            text.split('\n').forEach(function(paragraph) {
                var line = '';
                paragraph.split(' ').forEach(function(word) {
                    if (wrap > 0 && ellipsis && word && WH.textWidth(ctx, word) > wrap) word = cut(word);
                    var next = line ? line + ' ' + word : word;
                    if (wrap > 0 && line && WH.textWidth(ctx, next) > wrap) {
                        lines.push(line);
                        line = word;
                    } else {
                        line = next;
                    }
                });
                lines.push(line);
            });
            return lines;
        },

        font: function(size) {
            return 'bold ' + size + 'px "DejaVu Sans", Verdana, "Helvetica Neue", Arial, sans-serif';
        },

        // A line's width in the context's font; a pulsing label is measured at
        // each of its frames, at a few sizes.
        widths: {},
        widthCount: 0,
        textWidth: function(ctx, text) {
            var key = ctx.font + '|' + text;
            var w = WH.widths[key];
            if (w === undefined) {
                if (++WH.widthCount > 2000) {
                    WH.widths = {};
                    WH.widthCount = 1;
                }
                w = WH.widths[key] = ctx.measureText(text).width;
            }
            return w;
        },

        // The size made is drawn from the steady layer while that shows.
        touch: function(e) {
            e.used = WH.frame;
            e.at = performance.now();
            if (WH.onSteady) WH.steadyUses.push(e);
        },

        rgba: function(r, g, b, a) {
            return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
                Math.round(b * 255) + ',' + a + ')';
        },

        newString: function(text) {
            return text === null || text === undefined ? 0 : allocateUTF8(String(text));
        },
    },

    wh_canvas_sync__deps: ['$WH'],
    wh_canvas_sync: function(pixels, css) {
        WH.init();
        var c = WH.canvas;
        // Past twice the CSS pixels a phone's screen shows no more detail, and
        // filling three times as many pixels costs frames where drawing is slow.
        var ratio = Math.min(window.devicePixelRatio || 1, 2);
        // The canvas's size is read once it may have changed: a read after a
        // draw makes the browser lay the page out again, at every frame.
        if (!WH.cssSize || WH.cssSize.stale) {
            if (!WH.cssSize) {
                WH.cssSize = {stale: true};
                var stale = function() { WH.cssSize.stale = true; };
                window.addEventListener('resize', stale);
                if (window.ResizeObserver) new ResizeObserver(stale).observe(c); else WH.cssSize.always = true;
            }
            WH.cssSize.w = c.clientWidth || window.innerWidth;
            WH.cssSize.h = c.clientHeight || window.innerHeight;
            WH.cssSize.stale = !!WH.cssSize.always;
        }
        var cw = WH.cssSize.w;
        var ch = WH.cssSize.h;
        var w = Math.max(1, Math.round(cw * ratio));
        var h = Math.max(1, Math.round(ch * ratio));
        if (c.width !== w) c.width = w;
        if (c.height !== h) c.height = h;
        HEAP32[pixels >> 2] = w;
        HEAP32[(pixels >> 2) + 1] = h;
        HEAPF32[css >> 2] = cw;
        HEAPF32[(css >> 2) + 1] = ch;
    },

    // The edges a notch, an island or a home indicator keep, in CSS pixels,
    // as the page's CSS tells them (the page asks for viewport-fit=cover).
    wh_safe_area__deps: ['$WH'],
    wh_safe_area: function(insets) {
        if (!WH.safeProbe) {
            var p = document.createElement('div');
            p.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
                'padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) ' +
                'env(safe-area-inset-bottom,0px) env(safe-area-inset-left,0px)';
            document.body.appendChild(p);
            WH.safeProbe = p;
        }
        var st = getComputedStyle(WH.safeProbe);
        var sides = ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'];
        for (var i = 0; i < 4; i++) HEAPF32[(insets >> 2) + i] = parseFloat(st[sides[i]]) || 0;
    },

    wh_begin_frame__deps: ['$WH'],
    wh_begin_frame: function(r, g, b) {
        WH.init();
        var ctx = WH.ctx;
        if (WH.clipped) {
            ctx.restore();
            WH.clipped = false;
        }
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.fillStyle = WH.rgba(r, g, b, 1);
        ctx.fillRect(0, 0, WH.canvas.width, WH.canvas.height);
        ctx.imageSmoothingEnabled = true;
        ctx.imageSmoothingQuality = 'high';
        if (++WH.frame % 60 === 0) WH.letGoOfSized();
    },

    wh_clip__deps: ['$WH'],
    wh_clip: function(x0, y0, x1, y1) {
        WH.clipBox = [x0, y0, x1, y1];
        if (WH.measuring) return;
        var ctx = WH.ctx;
        if (WH.clipped) ctx.restore();
        ctx.save();
        WH.clipped = true;
        ctx.setTransform(1, 0, 0, 1, -WH.ox, -WH.oy);
        ctx.beginPath();
        ctx.rect(x0, y0, x1 - x0, y1 - y0);
        ctx.clip();
    },

    wh_fill_screen__deps: ['$WH'],
    wh_fill_screen: function(x, y, w, h, r, g, b, a) {
        if (WH.measuring) return WH.cover(1, 0, 0, 1, 0, 0, x, y, x + w, y + h);
        var ctx = WH.ctx;
        ctx.setTransform(1, 0, 0, 1, -WH.ox, -WH.oy);
        ctx.globalAlpha = 1;
        ctx.fillStyle = WH.rgba(r, g, b, a);
        ctx.fillRect(x, y, w, h);
    },

    wh_picture__deps: ['$WH'],
    // A picture of width x height pixels, as the site's index gives them (0: read from the file).
    wh_picture: function(urlPtr, width, height) {
        WH.init();
        var url = UTF8ToString(urlPtr);
        var id = WH.pictureIds[url];
        if (id) return id;
        WH.pictures.push({url: url, state: 0, width: width, height: height, file: null, sizes: [],
                          decoding: false});
        id = WH.pictureIds[url] = WH.pictures.length;
        return id;
    },

    // Whether the picture can be drawn at w x h device pixels; asks for it at that size.
    wh_picture_state__deps: ['$WH'],
    wh_picture_state: function(id, w, h) {
        var p = WH.pictures[id - 1];
        if (!p) return -1;
        var e = WH.pictureAt(p, w, h);
        return e ? 1 : p.state === -1 ? -1 : 0;
    },

    // Asks for the picture at w x h device pixels, soon but not now (see askAhead).
    wh_picture_ahead__deps: ['$WH'],
    wh_picture_ahead: function(id, w, h) {
        var p = WH.pictures[id - 1];
        if (p && p.state !== -1) WH.askAhead(p, w, h);
    },

    wh_draw_picture__deps: ['$WH'],
    wh_draw_picture: function(id, a, b, c, d, e, f, w, h, r, g, bl, al) {
        var p = WH.pictures[id - 1];
        if (!p) return;
        if (WH.measuring) return WH.cover(a, b, c, d, e, f, 0, 0, w, h);
        var px = Math.hypot(a, b) * w;
        var made = WH.pictureAt(p, px, Math.hypot(c, d) * h);
        if (!made) return;
        var ctx = WH.ctx;
        // Made at about the size drawn, a picture needs no costly filter, which the
        // canvas would otherwise run again at every frame.
        var quality = made.w <= px * 1.5 + 8 ? 'low' : 'high';
        if (ctx.imageSmoothingQuality !== quality) ctx.imageSmoothingQuality = quality;
        ctx.setTransform(a, b, c, d, e - WH.ox, f - WH.oy);
        ctx.globalAlpha = al;
        if (r > 0.998 && g > 0.998 && bl > 0.998) {
            ctx.drawImage(made.bitmap, 0, 0, w, h);
        } else {
            ctx.drawImage(WH.tintedPicture(made, r, g, bl), 0, 0, w, h);
        }
    },

    wh_draw_quad__deps: ['$WH'],
    wh_draw_quad: function(a, b, c, d, e, f, w, h, r, g, bl, al) {
        if (WH.measuring) return WH.cover(a, b, c, d, e, f, 0, 0, w, h);
        var ctx = WH.ctx;
        ctx.setTransform(a, b, c, d, e - WH.ox, f - WH.oy);
        ctx.globalAlpha = 1;
        ctx.fillStyle = WH.rgba(r, g, bl, al);
        ctx.fillRect(0, 0, w, h);
    },

    // Text centred on the transform's origin, wrapped at `wrap` units (0: no wrapping).
    wh_draw_text__deps: ['$WH'],
    wh_draw_text: function(textPtr, a, b, c, d, e, f, size, wrap, align, ellipsis, r, g, bl, al) {
        var ctx = WH.ctx;
        ctx.font = WH.font(size);
        var lines = WH.textLines(ctx, UTF8ToString(textPtr), wrap, ellipsis);
        var step = size * 1.17;
        var top = -(lines.length - 1) * step / 2;
        if (WH.measuring) {
            // Glyphs reach past their line a little: accents, descenders, a bold rim.
            var widest = 0;
            lines.forEach(function(line) { widest = Math.max(widest, WH.textWidth(ctx, line)); });
            var pad = size * 0.3;
            var x0 = align < 0 ? 0 : align > 0 ? -widest : -widest / 2;
            return WH.cover(a, b, c, d, e, f, x0 - pad, top - step / 2 - pad, x0 + widest + pad, -top + step / 2 + pad);
        }
        ctx.setTransform(a, b, c, d, e - WH.ox, f - WH.oy);
        ctx.globalAlpha = 1;
        ctx.textAlign = align < 0 ? 'left' : align > 0 ? 'right' : 'center';
        ctx.textBaseline = 'middle';
        ctx.fillStyle = WH.rgba(r, g, bl, al);
        for (var i = 0; i < lines.length; ++i) ctx.fillText(lines[i], 0, top + i * step);
    },

    // Where the draws that follow land: 0 the canvas; 1 the steady layer, made
    // the canvas's size; 2 the over layer, a small canvas over the canvas's
    // device pixels x0, y0 to x1, y1, which begins as the steady layer there.
    // The over layer shows until the canvas is drawn on again, so that a pulse
    // changes only its few pixels and the canvas's stay as they are. Where it
    // can, the over layer draws off the page's own frames (an OffscreenCanvas
    // its element hands its pictures to), which cost the page far more.
    //
    // Its frames reach the screen apart from the page's, so it is shown only
    // once it holds a frame that matches the canvas under it: 2 returns 0 when
    // it was hidden or moved, and the caller draws the frame again with 3, on
    // the canvas over the same rectangle, begun as the steady layer there.
    wh_target__deps: ['$WH'],
    wh_target: function(which, x0, y0, x1, y1) {
        if (WH.clipped) {
            WH.ctx.restore();
            WH.clipped = false;
        }
        var c = WH.canvas;
        WH.ox = 0;
        WH.oy = 0;
        WH.onSteady = which === 1;
        if (which === 1) {
            WH.ctx = WH.steadyLayer().ctx;
            WH.steadyUses = [];
            return 1;
        }
        var o = WH.over;
        var showing = function(shown) {
            if (o && o.shown !== shown) {
                o.style.display = shown ? 'block' : 'none';
                o.shown = shown;
            }
        };
        if (which === 0) {
            WH.ctx = WH.screenCtx;
            showing(false);
            if (o) o.ready = false;
            ++WH.drawn.canvas;
            return 1;
        }
        var w = Math.max(1, x1 - x0), h = Math.max(1, y1 - y0);
        var ctx;
        if (which === 3) {
            // The canvas, over the rectangle only; the over layer shows from the next frame.
            ctx = WH.ctx = WH.screenCtx;
            o.ready = true;
            ++WH.drawn.canvas;
            ctx.setTransform(1, 0, 0, 1, 0, 0);
            ctx.globalAlpha = 1;
            ctx.drawImage(WH.steady, x0, y0, w, h, x0, y0, w, h);
            return 1;
        }
        if (!o) {
            o = WH.over = document.createElement('canvas');
            o.setAttribute('aria-hidden', 'true');
            o.style.cssText = 'position:fixed;display:none;pointer-events:none;';
            c.parentNode.insertBefore(o, c.nextSibling);
            o.pixels = o.transferControlToOffscreen ? o.transferControlToOffscreen() : o;
            o.ctx = o.pixels.getContext('2d', {alpha: false});
            if (!o.ctx) {
                // An OffscreenCanvas without 2D drawing: a canvas of its own then.
                var plain = document.createElement('canvas');
                plain.setAttribute('aria-hidden', 'true');
                plain.style.cssText = o.style.cssText;
                o.replaceWith(plain);
                plain.pixels = plain;
                plain.ctx = plain.getContext('2d', {alpha: false});
                o = WH.over = plain;
            }
            o.shown = false;
            o.ready = false;
            o.at = '';
        }
        var at = [x0, y0, w, h].join();
        if (o.at !== at) {
            o.at = at;
            o.ready = false;
            showing(false);
            if (o.pixels.width !== w) o.pixels.width = w;
            if (o.pixels.height !== h) o.pixels.height = h;
            // The canvas's CSS size may not be its pixels over the ratio exactly.
            var kx = c.clientWidth / c.width, ky = c.clientHeight / c.height;
            o.style.left = x0 * kx + 'px';
            o.style.top = y0 * ky + 'px';
            o.style.width = w * kx + 'px';
            o.style.height = h * ky + 'px';
        }
        showing(o.ready);
        ctx = WH.ctx = o.ctx;
        WH.ox = x0;
        WH.oy = y0;
        // A frame of its own, though the canvas keeps the last one: the steady
        // layer's pictures are still shown, and kept as drawn in it.
        ++WH.frame;
        WH.steadyUses.forEach(function(e) {
            e.used = WH.frame;
            e.at = performance.now();
        });
        if (WH.frame % 60 === 0) WH.letGoOfSized();
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.drawImage(WH.steady, x0, y0, w, h, 0, 0, w, h);
        if (o.ready) ++WH.drawn.over;
        return o.ready ? 1 : 0;
    },

    // Copies the whole steady layer onto the canvas.
    wh_ready_text__deps: ['$WH'],
    wh_ready_text: function() {
        WH.init();
        var ctx = WH.ctx;
        ctx.font = WH.font(20);
        WH.textWidth(ctx, 'Whisker Hunt');
    },

    wh_ready_steady__deps: ['$WH'],
    wh_ready_steady: function() {
        WH.init();
        var ctx = WH.steadyLayer().ctx;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.fillStyle = '#000';
        ctx.fillRect(0, 0, WH.steady.width, WH.steady.height);
    },

    wh_show_steady__deps: ['$WH'],
    wh_show_steady: function() {
        var ctx = WH.ctx;
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.globalAlpha = 1;
        ctx.drawImage(WH.steady, 0, 0);
    },

    // Measuring (1) or drawing (0); measure(0) writes the box measured, device
    // pixels x0, y0, x1, y1, and returns whether anything was in it.
    wh_measure__deps: ['$WH'],
    wh_measure: function(on, out) {
        WH.measuring = !!on;
        if (on) {
            WH.box = null;
            WH.clipBox = null;
            return 0;
        }
        var box = WH.box || [0, 0, 0, 0];
        for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = box[i];
        return WH.box ? 1 : 0;
    },

    wh_audio_play__deps: ['$WH'],
    wh_audio_play: function(urlPtr, volume, loop) {
        WH.init();
        if (!WH.audioContextType()) return 0;
        var v = {
            id: WH.nextVoice++,
            url: UTF8ToString(urlPtr),
            loop: !!loop,
            volume: volume,
            gain: null,  // made with the context
            source: null,
            stopped: false,
            ended: false,
        };
        if (!WH.audio && !v.loop) {
            v.ended = true;  // before the player's first touch
            return v.id;
        }
        WH.voices[v.id] = v;
        if (WH.audio) WH.connectVoice(v);
        var entry = WH.loadBuffer(v.url, v);
        if (entry.state === 1) WH.startVoice(v);
        if (entry.state === -1) v.ended = true;
        return v.id;
    },

    wh_audio_stop__deps: ['$WH'],
    wh_audio_stop: function(id) {
        var v = WH.voices[id];
        if (!v) return;
        v.stopped = true;
        if (v.source) {
            v.source.onended = null;
            try { v.source.stop(); } catch { /* never started */ }
        }
        if (v.gain) v.gain.disconnect();
        delete WH.voices[id];
    },

    wh_audio_volume__deps: ['$WH'],
    wh_audio_volume: function(id, volume) {
        var v = WH.voices[id];
        if (!v) return;
        v.volume = volume;
        if (v.gain) v.gain.gain.value = volume;
    },

    // A voice waiting for its sound, or for the player's first touch, counts as playing.
    wh_audio_playing__deps: ['$WH'],
    wh_audio_playing: function(id) {
        var v = WH.voices[id];
        return v && !v.stopped && !v.ended ? 1 : 0;
    },

    wh_audio_pause__deps: ['$WH'],
    wh_audio_pause: function(paused) {
        if (!WH.audio) return;
        if (paused) WH.audio.suspend();
        else if (WH.unlocked) WH.audio.resume();
    },

    // Fetches a file of the site into the page's file system, where the game reads it.
    wh_fetch_file__deps: ['$WH', '$FS'],
    wh_fetch_file: function(urlPtr, pathPtr) {
        WH.init();
        var url = UTF8ToString(urlPtr);
        var path = UTF8ToString(pathPtr);
        var id = WH.fetches.push(0);
        fetch(url)
            .then(function(r) {
                if (!r.ok) throw new Error('HTTP ' + r.status);
                return r.arrayBuffer();
            })
            .then(function(bytes) {
                FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
                FS.writeFile(path, new Uint8Array(bytes));
                WH.fetches[id - 1] = 1;
            })
            .catch(function(e) {
                WH.fetches[id - 1] = -1;
                console.error('cannot fetch ' + url + ': ' + e);
            });
        return id;
    },

    wh_fetch_state__deps: ['$WH'],
    wh_fetch_state: function(id) {
        var state = WH.fetches[id - 1];
        return state === undefined ? -1 : state;
    },

    wh_log: function(level, message) {
        var text = UTF8ToString(message);
        if (level === 2) console.error(text);
        else if (level === 1) console.warn(text);
        else console.info(text);
    },

    wh_vibrate: function(ms) {
        if (navigator.vibrate) navigator.vibrate(ms);
    },

    // The live region reads a text out when it changes, and a second change in
    // one task replaces the first unread ("Found 4 of 4" and "Stage clear" can
    // come in one frame). Texts therefore wait in a queue and go out one per
    // animation frame; one said twice in a row is emptied for a frame first.
    wh_announce__deps: ['$WH'],
    wh_announce: function(text) {
        var region = document.getElementById('announce');
        if (!region) return;
        WH.saying.push(UTF8ToString(text));
        if (WH.sayingPumped) return;
        WH.sayingPumped = true;
        var pump = function() {
            if (WH.saying.length === 0) {
                WH.sayingPumped = false;
                return;
            }
            if (region.textContent === WH.saying[0]) region.textContent = '';
            else region.textContent = WH.saying.shift();
            requestAnimationFrame(pump);
        };
        pump();
    },

    wh_store_load__deps: ['$WH'],
    wh_store_load: function() {
        try {
            return WH.newString(window.localStorage.getItem(WH.storeKey));
        } catch {
            return 0;
        }
    },

    wh_store_keep__deps: ['$WH'],
    wh_store_keep: function(text) {
        try {
            window.localStorage.setItem(WH.storeKey, UTF8ToString(text));
            return 1;
        } catch {
            return 0;
        }
    },

    // The stored text could not be read: keep it under a name of its own.
    wh_store_set_aside__deps: ['$WH'],
    wh_store_set_aside: function() {
        try {
            var text = window.localStorage.getItem(WH.storeKey);
            if (text === null) return WH.newString('');
            var key = WH.storeKey + '.unreadable-' + new Date().toISOString();
            window.localStorage.setItem(key, text);
            window.localStorage.removeItem(WH.storeKey);
            return WH.newString(key);
        } catch {
            return 0;
        }
    },

    wh_query_param__deps: ['$WH'],
    wh_query_param: function(name) {
        var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
        return WH.newString(value);
    },

    wh_user_agent__deps: ['$WH'],
    wh_user_agent: function() {
        return WH.newString(navigator.userAgent || '');
    },

    wh_screen_short_side: function() {
        return Math.min(screen.width || 0, screen.height || 0);
    },

    wh_max_touch_points: function() {
        return navigator.maxTouchPoints || 0;
    },

    // The page's handle on the game, for tools and tests: its layout, its
    // device, and what it is sounding.
    wh_page_start__deps: ['$WH'],
    wh_page_start: function() {
        WH.init();
        // Heard from now, so that the player's first touch, wherever it lands, can let sound play.
        WH.audioListen();
        window.whiskerHunt = {
            ready: false,
            interactiveAt: null,
            layout: function() { return UTF8ToString(Module['_wh_layout']()); },
            soundFiles: function() { return WH.soundUrl('.ogg'); },
            device: function() { return JSON.parse(UTF8ToString(Module['_wh_device']())); },
            // The pictures' sizes the page keeps decoded, tinted copies included.
            pictures: function() {
                return {kept: WH.sized.length, bytes: WH.sizedBytes, budget: WH.pictureBudget,
                        sizes: WH.sized.map(function(e) {
                            return {picture: e.picture.url, w: e.w, h: e.h, tinted: e.key !== null};
                        })};
            },
            // Frames drawn so far: on the canvas, and only on the layer over a pulse.
            frames: function() { return {canvas: WH.drawn.canvas, over: WH.drawn.over}; },
            audio: function() {
                var sounding = 0, music = 0;
                for (var id in WH.voices) {
                    var v = WH.voices[id];
                    if (v.source && !v.ended) {
                        ++sounding;
                        if (v.loop) ++music;
                    }
                }
                return {state: WH.audio ? WH.audio.state : 'none', sounding: sounding, music: music,
                        files: WH.soundSuffix};
            },
        };
        document.addEventListener('visibilitychange', function() {
            Module['_wh_page_visible'](document.visibilityState === 'visible' ? 1 : 0);
        });
        window.addEventListener('pagehide', function() { Module['_wh_page_visible'](0); });
        window.addEventListener('pageshow', function() { Module['_wh_page_visible'](1); });
    },

    wh_page_interactive: function() {
        window.whiskerHunt.ready = true;
        window.whiskerHunt.interactiveAt = performance.now();
        var cover = document.getElementById('loading');
        if (cover) cover.remove();
        window.dispatchEvent(new Event('whisker-hunt-interactive'));
    },
});
