#include "models/FaceKeys.h"

#include "models/B318AMachine.h"
#include "models/B318AKeys.h"
#include "models/B319MKeys.h"
#include "models/B319MMachine.h"
#include "models/B321Keys.h"
#include "models/B321Machine.h"
#include "models/B334Keys.h"
#include "models/B334Machine.h"
#include "models/B337Machine.h"
#include "models/MK33Keys.h"
#include "models/MK33Machine.h"
#include "models/MK52Keys.h"
#include "models/MK52Machine.h"
#include "models/MK5456Machine.h"
#include "models/MK60Machine.h"
#include "models/MK61Machine.h"
#include "models/S333Machine.h"
#include "platform/Text.h"

namespace qv {

namespace {

struct TModelFace {
    std::string_view ClassName;
    const TFaceKeys& Face;
};

const TModelFace ModelFaces[] = {
    {TB334Machine::StaticClassName, B334Face},   {TMK54Machine::StaticClassName, B334Face},
    {TMK56Machine::StaticClassName, B334Face},   {TMK61Machine::StaticClassName, MK61Face},
    {TMK52Machine::StaticClassName, MK52Face},   {TB321Machine::StaticClassName, B321Face},
    {TB318AMachine::StaticClassName, B318AFace}, {TB337Machine::StaticClassName, B318AFace},
    {TB319MMachine::StaticClassName, B319MFace}, {TMK33Machine::StaticClassName, MK33Face},
    {TS333Machine::StaticClassName, S333Face},   {TMK60Machine::StaticClassName, MK60Face},
};

} // namespace

const TFaceKeys* FindFaceKeys(std::string_view ClassName)
{
    for (const TModelFace& model : ModelFaces)
        if (SameName(model.ClassName, ClassName))
            return &model.Face;
    return nullptr;
}

} // namespace qv
