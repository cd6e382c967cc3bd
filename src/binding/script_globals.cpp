/*
 * Builds the tables that describe the globals scripts have beside the classes, and registers
 * nothing with Lua. Each call returns fresh vectors whose views point at string literals, so a
 * result may be kept for as long as the caller likes. The script reference prints the entries in
 * the order given here and takes the parameter text apart, so that text has to keep to its
 * grammar. A change to what a global does has to be repeated here by hand.
 */
#include "binding/script_globals.h"

namespace vorn {

// Commas separate parameters and results, so a type must not hold one: `t: table<string, any>`
// would leave the piece ` any>`, which has no colon and makes the reference throw. The pieces of a
// long description join without a line break, which the annotations rely on to keep it on one
// comment line.
std::vector<ScriptFunction> ScriptGlobalFunctions() {
    return {
        {"typeof", "class: table", "Base.Type",
         "The type of a class, for the members that take one: `go:GetComponent(typeof(Engine.UI.Image))`."},
        {"StartCoroutine", "fn: function, ...: any", "Engine.Routine",
         "Runs `fn` with the arguments as a routine of the Lua manager: at once up to its first wait, and on "
         "from "
         "there in later frames. A plain `coroutine.yield()` waits a frame."},
        {"StopCoroutine", "routine: Engine.Routine", "", "Stops a routine that `StartCoroutine` gave."},
        {"WaitForNextFrame", "", "", "In a routine, waits until the next frame."},
        {"WaitForEndOfFrame", "", "", "In a routine, waits until this frame has been drawn."},
        {"WaitForSeconds", "seconds: number", "",
         "In a routine, waits so many seconds of game time, which `Engine.Time.timeScale` scales."},
        {"WaitForRealSeconds", "seconds: number", "", "In a routine, waits so many seconds of real time."},
        {"WaitFor", "operation: Engine.Operation", "",
         "In a routine, waits until the operation is done: a load, a web request or another routine."},
        {"print", "...: any", "",
         "Lua's own, changed: writes its arguments, each through `tostring` and separated by tabs, as one "
         "plain "
         "line of the log, which goes to standard output."},
        {"require", "name: string", "any",
         "Lua's own, changed: after the preloaded modules, finds `a.b` as `a/b.lua` in the script package, "
         "below "
         "`Lua/app/`, then `Lua/3rd/`, then `Lua/`. A script that is not there is an error that names every "
         "place looked in."},
        {"dofile", "fileName: string", "...",
         "Lua's own, changed: runs a script of the script package, by its file name, and gives its results."},
        {"loadfile", "fileName: string", "function|nil, string",
         "Lua's own, changed: loads a script of the script package, by its file name, without running it; "
         "nil "
         "and the reason when it cannot."},
    };
}

namespace {

// The two kinds of 64-bit integers have the same functions.
std::vector<ScriptFunction> SixtyFourBitFunctions() {
    // Neither is a method, so the page shows `.new(number|integer|string value): integer`.
    return {
        {"new", "value: number|integer|string", "integer",
         "From a number, another 64-bit integer, or decimal digits with a sign if any; other text is an "
         "error."},
        {"tostring", "value: number|integer|string", "string",
         "The decimal digits of what `new` makes of the value, without the suffix of Lua's `tostring`."},
    };
}

}  // namespace

// The three beats share one class name, so the annotations declare `Beat` once and give each
// global that type. Their `true` is for calls with a colon and gives `:Add(function fn, any target
// = nil)` on the page.
std::vector<ScriptTable> ScriptGlobalTables() {
    // The entries keep this view after the function returns, which holds because it points at a
    // literal.
    constexpr std::string_view kTarget = "fn: function, target?: any";
    return {
        {"Beat",
         {"UpdateBeat", "LateUpdateBeat", "FixedUpdateBeat"},
         "The beats, which call their listeners in the order they were added: `UpdateBeat` in every frame, "
         "after "
         "the behaviours' `Update`, with the scaled and the unscaled frame time; `LateUpdateBeat` after "
         "their "
         "`LateUpdate`; `FixedUpdateBeat` in each physics step, with the step's time. A listener added "
         "during a "
         "beat is first called in the next one, and one that fails is logged while the others go on.",
         true,
         {
             {"Add", kTarget, "", "Adds a listener, which is called with `target` first when there is one."},
             {"Remove", kTarget, "",
              "Removes the listener that was added with the same function and target."},
             {"Fire", "...: any", "", "Calls the listeners with the arguments, as the frame does."},
             {"Clear", "", "", "Removes every listener."},
         }},
        {"Int64",
         {"int64"},
         "Signed 64-bit integers, `long` to the classes, which are LuaJIT's boxed ones (`1LL`).",
         false,
         SixtyFourBitFunctions()},
        {"UInt64",
         {"uint64"},
         "Unsigned 64-bit integers, `ulong` to the classes, which are LuaJIT's boxed ones (`1ULL`).",
         false,
         SixtyFourBitFunctions()},
    };
}

// The name is also written as the assignment `lpeg = {}`, so it has to be a plain Lua name.
std::vector<ScriptModule> ScriptGlobalModules() {
    return {{"lpeg", "LPeg, as `require \"lpeg\"` also gives it."}};
}

}  // namespace vorn
