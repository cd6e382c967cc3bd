#include "core/toolkit/procedure.h"

#include <queue>

#include "base/immortal.h"

namespace vorn {
namespace {

struct Pipeline {
    // Null when none is left.
    std::shared_ptr<IPass> TakePass() {
        if (execQueue.empty()) return nullptr;
        std::shared_ptr<IPass> pass = std::move(execQueue.front());
        execQueue.pop();
        return pass;
    }

    std::shared_ptr<IPass> SkipToTarget(std::shared_ptr<IPass> pass) {
        if (argsStack.empty()) throw Error("a pass asked to skip ahead, but left no name on the stack");
        const LValue top = std::move(argsStack.top());
        argsStack.pop();
        const std::string target = top.ToString();
        while (pass && pass->PassName() != target) pass = TakePass();
        return pass;
    }

    IPass::ArgsStack argsStack;
    std::queue<std::shared_ptr<IPass>> execQueue;
    ProcedureType proceType = ProcedureType::STOP;
};

}  // namespace

void Procedure::AddExec(std::shared_ptr<IPass> pass) {
    Global<Pipeline>().execQueue.push(std::move(pass));
}

void Procedure::Clear() {
    Global<Pipeline>().argsStack = {};
    Global<Pipeline>().execQueue = {};
}

void Procedure::Exec() {
    Pipeline& pipeline = Global<Pipeline>();
    pipeline.proceType = ProcedureType::GOON;
    while (pipeline.proceType != ProcedureType::STOP && !pipeline.execQueue.empty()) {
        std::shared_ptr<IPass> pass = pipeline.TakePass();
        if (pipeline.proceType == ProcedureType::GOTO) pass = pipeline.SkipToTarget(std::move(pass));
        pipeline.proceType = pass ? pass->Exec(pipeline.argsStack) : ProcedureType::STOP;
    }
}

IPass::ArgsStack& Procedure::argsStack() {
    return Global<Pipeline>().argsStack;
}

ProcedureType Procedure::proceType() {
    return Global<Pipeline>().proceType;
}

}  // namespace vorn
