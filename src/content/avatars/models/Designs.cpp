/*
 * Joins the lists of all families into one; a family left out here gets no models registered.
 */
#include "content/avatars/models/Designs.h"

Toys::Designs Toys::AllDesigns() {
    Designs all;
    for (const Designs& family : {Kids(), Heroes(), Machines(), Things(), Food(), Monsters(), WinterFolk(),
                                  WoodlandAnimals(), BearsAndCats(), FarmAnimals(), Reptiles()})
        all.insert(all.end(), family.begin(), family.end());
    return all;
}
