/*
 * Builds the two vocabularies once and caches them. The B3-34 vocabulary takes the command set's
 * name forms, then the command table's legends, then key legends from both faces in prefixed and
 * unprefixed forms, then register heads, then names written after F. The B3-21 vocabulary takes
 * its rows and then its keys. Because Add keeps the first code given for a key, an earlier source
 * wins whenever two sources share a key.
 */
#include "program/InstructionVocabularies.h"

#include "models/B321Keys.h"
#include "models/B334Keys.h"
#include "program/B321CommandSet.h"
#include "program/B334CommandSet.h"

#include <string>

namespace qv {

namespace {

bool GivesCommand(const TKeyMeaning& Meaning)
{
    // Only these actions enter a code into the program; register keys are handled by
    // AddKeyedRegisters instead.
    switch (Meaning.Action) {
    case TKeyAction::Command:
    case TKeyAction::Address:
    case TKeyAction::RunOrCommand:
    case TKeyAction::StepOrCommand: return true;
    default: return false;
    }
}

// Prefix and Legend as a spelling of the meaning's code, when the meaning gives a command
// that Named says the instruction set has.
template <typename TNamed>
void AddKeyed(TCommandVocabulary& Vocabulary, const TKeyMeaning& Meaning, std::string_view Prefix,
              std::string_view Legend, TNamed Named)
{
    // Named refuses codes that have no row or that belong to register rows, since those are
    // spelled through AddRegisters.
    if (!GivesCommand(Meaning) || Legend.empty() || !Named(Meaning.Code))
        return;
    Vocabulary.Add(std::string(Prefix) + std::string(Legend), static_cast<std::uint8_t>(Meaning.Code));
}

// The register heads the B3-34 family's keys give: a store or recall key, or К before a
// control key, named by the key's legend or by its condition after F.
void AddKeyedRegisters(TCommandVocabulary& Vocabulary, const TFaceKeys& Face)
{
    for (const TKey& key : Face.Keys) {
        const TKeyLegends legends = Face.LegendsOf(key);
        if (key.Plain.Action == TKeyAction::Register)
            Vocabulary.AddRegisters(legends.Key, static_cast<std::uint8_t>(key.Plain.Code << 4), 1, 16);
        if (key.K.Action != TKeyAction::Register)
            continue;
        const auto base = static_cast<std::uint8_t>(key.K.Code << 4);
        // K before a key that already names a register or an address uses that key's own legend;
        // otherwise it uses the legend under F.
        const bool named = key.Plain.Action == TKeyAction::Register || key.Plain.Action == TKeyAction::Address;
        Vocabulary.AddRegisters("К" + std::string(named ? legends.Key : legends.F), base, 1, 16);
    }
}

TCommandVocabulary MakeB334Vocabulary()
{
    TCommandVocabulary vocabulary;
    for (const TB334Command& row : B334Commands) {
        if (row.Shape == TB334Shape::Registers) {
            // Every name form of a register row becomes a head for all 16 registers, at a stride
            // of 1.
            for (const std::string_view head : {row.Name, row.Key, row.Forms[0], row.Forms[1], row.Mk61Name})
                if (!head.empty())
                    vocabulary.AddRegisters(head, row.Code, 1, 16);
            continue;
        }
        for (const std::string_view form : {row.Name, row.Forms[0], row.Forms[1]})
            if (!form.empty())
                vocabulary.Add(form, row.Code);
    }
    // The command table's legends; a register row's is that of register 0 less its digit.
    for (const TB334Command& row : B334Commands) {
        const std::string legend = B334CommandLegend(row.Code);
        if (legend.empty())
            continue;
        if (row.Shape == TB334Shape::Registers)
            vocabulary.AddRegisters(std::string_view(legend).substr(0, legend.size() - 1), row.Code, 1, 16);
        else
            vocabulary.Add(legend, row.Code);
    }
    const auto named = [](int Code) {
        const TB334Command* row = FindB334Command(static_cast<std::uint8_t>(Code));
        return row && row->Shape != TB334Shape::Registers;
    };
    for (const TFaceKeys* face : {&B334Face, &MK61Face}) {
        for (const TKey& key : face->Keys) {
            const TKeyLegends legends = face->LegendsOf(key);
            AddKeyed(vocabulary, key.Plain, "", legends.Key, named);
            AddKeyed(vocabulary, key.F, "F", legends.F, named);
            AddKeyed(vocabulary, key.F, "", legends.F, named);
            // When there is no K legend, the K spelling falls back to "К" plus the plain legend;
            // the unprefixed K spelling is skipped, because AddKeyed refuses an empty legend.
            AddKeyed(vocabulary, key.K, "К", legends.K.empty() ? legends.Key : legends.K, named);
            AddKeyed(vocabulary, key.K, "", legends.K, named);
        }
        AddKeyedRegisters(vocabulary, *face);
    }
    // The names of the commands under F also after F, as a book may print them ("F SIN").
    for (const TKey& key : B334Keys) {
        const TB334Command* row = GivesCommand(key.F) ? FindB334Command(static_cast<std::uint8_t>(key.F.Code)) : nullptr;
        if (!row || row->Shape == TB334Shape::Registers)
            continue;
        for (const std::string_view form : {row->Name, row->Forms[0], row->Forms[1]})
            if (!form.empty() && !SpellingKey(form).starts_with('F'))
                vocabulary.Add("F" + std::string(form), row->Code);
    }
    return vocabulary;
}

TCommandVocabulary MakeB321Vocabulary()
{
    TCommandVocabulary vocabulary;
    for (const TB321Command& row : B321Commands) {
        for (const std::string_view form : {row.Name, row.Forms[0], row.Forms[1], row.Forms[2]}) {
            if (form.empty())
                continue;
            if (row.Shape == TB334Shape::Registers)
                vocabulary.AddRegisters(form, row.Code, 16, B321RegisterCount);
            else
                vocabulary.Add(form, row.Code);
        }
    }
    const auto named = [](int Code) {
        const TB321Command* row = FindB321Command(static_cast<std::uint8_t>(Code));
        return row && row->Shape != TB334Shape::Registers;
    };
    const TKey* r = nullptr;
    // The last key with the PrefixR action supplies the R prefix; if there is none, the R
    // spellings get no prefix.
    for (const TKey& key : B321Keys)
        if (key.Plain.Action == TKeyAction::PrefixR)
            r = &key;
    for (const TKey& key : B321Keys) {
        AddKeyed(vocabulary, key.Plain, "", key.Legend, named);
        AddKeyed(vocabulary, key.F, "F", key.FLegend, named);
        AddKeyed(vocabulary, key.F, "", key.FLegend, named);
        AddKeyed(vocabulary, key.R, r ? r->Legend : "", key.RLegend, named);
        AddKeyed(vocabulary, key.R, "", key.RLegend, named);
    }
    return vocabulary;
}

} // namespace

const TCommandVocabulary& B334Vocabulary()
{
    // A function-local static is built on the first call only, and the language makes that
    // initialization run once even when first calls happen at the same time.
    static const TCommandVocabulary vocabulary = MakeB334Vocabulary();
    return vocabulary;
}

const TCommandVocabulary& B321Vocabulary()
{
    static const TCommandVocabulary vocabulary = MakeB321Vocabulary();
    return vocabulary;
}

} // namespace qv
