/*
 * Names a drawable's fields for the schema and builds a sorting key that ends in its object's
 * negated depth.
 */
#include "engine/render/drawable.h"

#include "engine/scene/object.h"

namespace hall {

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("sortingLayer", &Drawable::sortingLayer)
        .Field("order", &Drawable::order)
        .Field("masking", &Drawable::masking);
}

SortKey Drawable::Sorting() const { return {sortingLayer, order, -Self().Depth()}; }

}  // namespace hall
