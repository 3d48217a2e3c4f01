// The checks CI runs over the project's JavaScript, from the checkout's top:
//   scripts/lint/node_modules/.bin/eslint -c scripts/lint/eslint.config.mjs FILES
import js from '@eslint/js';
import globals from 'globals';

export default [
    js.configs.recommended,
    {
        // A library of the C++ side's imports, put into the page by Emscripten:
        // what Emscripten gives it, and its own $WH, which the page calls WH.
        files: ['backends/web/glue.js'],
        languageOptions: {
            sourceType: 'script',
            globals: {
                ...globals.browser,
                ...Object.fromEntries(
                    ['mergeInto', 'LibraryManager', 'Module', 'FS', 'HEAP32', 'HEAPF32',
                        'UTF8ToString', 'allocateUTF8', 'WH'].map((name) => [name, 'readonly'])),
            },
        },
    },
    {
        files: ['backends/web/sw.js'],
        languageOptions: {
            sourceType: 'script',
            globals: {...globals.serviceworker},
        },
    },
    {
        // Node.js programs driving a browser: the functions they hand the page run there.
        files: ['**/*.mjs'],
        languageOptions: {
            sourceType: 'module',
            globals: {...globals.node, ...globals.browser},
        },
    },
];
