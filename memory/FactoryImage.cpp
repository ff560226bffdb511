/*
 * Builds start-up state. BuildSharedTables fills the lookup tables. BuildFactoryImage sets every
 * image cell to 255, lays each area's defaults over that, and finally clears the change mark so
 * the defaults form the baseline.
 */
#include "memory/FactoryImage.h"
#include "memory/AdjustDefaults.h"
#include "memory/BandTable.h"
#include "memory/ChannelDefaults.h"
#include "memory/DtmfDefaults.h"
#include "memory/FiveToneDefaults.h"
#include "memory/FmDefaults.h"
#include "memory/ImageChanges.h"
#include "memory/MemoryImage.h"
#include "memory/OptionDefaults.h"
#include "memory/OptionFields.h"
#include "memory/ToneNames.h"
#include "memory/TwoToneDefaults.h"

void BuildSharedTables()
{
    BuildToneNames();
    BuildOptionFieldOffsets();
    BuildBandTable();
}

void BuildFactoryImage()
{
    // A cell that no default writes stays 255.
    for (auto &row : MemoryImage)
        for (int c = 0; c < 16; ++c)
            row[c] = 255;
    BuildFmDefaults();
    BuildOptionDefaults();
    BuildDtmfDefaults();
    BuildTwoToneDefaults();
    BuildFiveToneDefaults();
    BuildAdjustDefaults();
    CopyAdjustDefaultsToImage();
    BuildChannelDefaults();
    // The program starts with no change of the user's.
    ImageChanges::clear();
}
