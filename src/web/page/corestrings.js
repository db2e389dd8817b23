// SPDX-License-Identifier: GPL-3.0-or-later
// The module's calls, with their texts copied through its heap. The
// module's own ccall copies a text onto the module's stack, 5 MiB in all: a
// longer one (a value pasted into a box, an item of a link) overran it and
// broke every later call until the page was loaded again. Here each text
// has memory of its own for the call, freed after it, and after an
// asynchronous call (a run) only once it has settled.
function tavrolinHeapCall(core) {
    'use strict';
    const ccall = core.ccall;
    return function heapCall(name, returnType, argTypes, args, options) {
        const held = [];
        const release = () => {
            for (const address of held) {
                core._free(address);
            }
        };
        const values = args.map((value, i) => {
            if (argTypes[i] !== 'string') {
                return value;
            }
            const size = core.lengthBytesUTF8(value) + 1;
            const address = core._malloc(size);
            if (address === 0) {
                release();
                throw new RangeError(`no memory for a text of ${value.length} characters`);
            }
            held.push(address);
            core.stringToUTF8(value, address, size);
            return address;
        });
        const types = argTypes.map((type) => (type === 'string' ? 'number' : type));
        let result;
        try {
            result = ccall(name, returnType, types, values, options);
        } catch (error) {
            release();
            throw error;
        }
        if (options?.async) {
            return Promise.resolve(result).finally(release);
        }
        release();
        return result;
    };
}
