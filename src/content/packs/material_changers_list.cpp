/*
 * Holds the tables that pair materials with the pack textures they are to show.
 * MaterialChangerFromResources finds a record by its pack name and builds the material's path from
 * that name and the first string of each pair; the second string is looked up in the pack, or
 * among the shipped textures when those are used. The names therefore have to match the assets
 * exactly as written. The records are built during static initialization, so initializers in other
 * source files must not read them.
 */
#include "content/packs/material_changers_list.h"

namespace qm {
namespace {

/// For a material whose texture has its name.
MaterialChange same(const char* name) {
    // Two strings select the constructor for a main texture, which sets baseTextureChange.
    return {name, name};
}

}  // namespace

// The outer braces are the list of changes and the inner ones a single change, here a material and
// a texture whose names differ. The pack name has to equal the one in BundleConfig, since the
// downloader passes that name to the lookup.
const MaterialsForBundles MaterialChangersList::materialsPrimary{
    "FirstBundle", {{"MainMenuCatCustomization", "menu_customisation_background"}}};

// This record is not in materialChangesMain, so the lookup by pack name does not find it; it takes
// effect when handed to one of the batch methods that accept a record. Two of its materials share
// the texture "house_08_hall".
const MaterialsForBundles MaterialChangersList::materialsSecondary{"SecondBundle",
                                                                   {same("house_08_hall"),
                                                                    {"house_08_hall SZPACHLA", "house_08_hall"},
                                                                    same("house_09_living"),
                                                                    same("house_10_kitchen"),
                                                                    same("garage_tex"),
                                                                    same("kitchen_house2"),
                                                                    same("Otoczenie_elementy_tex")}};

// A name that begins with "Materials/" points one folder deeper: "Materials/TEREN1" becomes
// "ThirdBundle/Static/Materials/Materials/TEREN1", while "TEREN1" lacks the second "Materials".
// These are separate paths, so each needs its own entry, though both take the texture "TEREN1".
const MaterialsForBundles MaterialChangersList::materialsThird{"ThirdBundle",
                                                               {same("TEREN1"),
                                                                same("TEREN3"),
                                                                same("TERENPOLEKUKURYDZA"),
                                                                same("droga1"),
                                                                same("droga3zakret"),
                                                                same("explosion-1"),
                                                                same("explosion-2"),
                                                                same("garden00"),
                                                                same("odpust"),
                                                                {"Mobile_Car_Parabole_A 1", "Mobile_Car_Parabole_A"},
                                                                same("sklepzkrasnalamiao"),
                                                                same("smoke_thick-1"),
                                                                same("teren2"),
                                                                same("teren4"),
                                                                same("tex_silos"),
                                                                same("wies"),
                                                                same("straz"),
                                                                same("miasteczko"),
                                                                {"Materials/miasteczko", "miasteczko"},
                                                                same("wies0"),
                                                                same("woodenHouse"),
                                                                {"Materials/TEREN1", "TEREN1"},
                                                                {"Materials/TEREN3", "TEREN3"},
                                                                {"Materials/teren2", "teren2"},
                                                                {"Materials/wies", "wies"}}};

// Left and right are crossed, as the pictures are drawn.
const MaterialChange MaterialChangersList::skyboxMatChange{"FirstBundle",
                                                           {{"_FrontTex", "mount_ice_front"},
                                                            {"_BackTex", "mount_ice_back"},
                                                            {"_LeftTex", "mount_ice_right"},
                                                            {"_RightTex", "mount_ice_left"},
                                                            {"_UpTex", "mount_ice_up"},
                                                            {"_DownTex", "mount_ice_down"}}};

}  // namespace qm
