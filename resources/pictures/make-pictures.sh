#!/bin/sh
# Regenerates the JPEG pictures of the main window and the "about" window
# from the SVG drawings in src/. Each picture is rendered at about twice the
# size of the box it is shown in.
# Needs rsvg-convert (librsvg) and ImageMagick's convert.
set -e
cd "$(dirname "$0")"

CONVERT=/usr/bin/convert

render() {
    name=$1 w=$2 h=$3
    rsvg-convert -w "$w" -h "$h" "src/$name.svg" \
        | "$CONVERT" - -background white -flatten -strip -quality 85 "$name.jpg"
    echo "$name.jpg  ${w}x${h}"
}

#    name     width height   box in the window
render image1   162   386    #  81 x 193, shrink-only
render image2   194   194    #  97 x  97, shrink-only
render image3   210   226    # 105 x 113, fit
render image4   178   402    #  89 x 201, shrink-only
render image5   146   354    #  73 x 177, shrink-only
render image6   210   402    # 105 x 201, fit
render image7   274   178    # 137 x  89, fit
render image8   210   178    # 105 x  89, fit
render image9   178   146    #  89 x  73, fit
render image10  162   226    #  81 x 113, fit
render image11  210   210    # 105 x 105, fit
render image12  514   370    # 257 x 185, stretched to fill
render office   626   422    # 417 x 281, fit (1.5x keeps the file small)
